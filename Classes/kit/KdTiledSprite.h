#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <vector>

// A sprite that shows one frame of an image cut into equal frames, row by row from the top-left.
// The owner gives it the whole image with the sprite's own initWithTexture or initWithFile, then
// picks the frame to show with setCurrentFrame.
class KdTiledSprite : public engine::Sprite {
public:
    // Frames of frameWidth × frameHeight texture points in columnCount columns and rowCount rows.
    KdTiledSprite(float frameWidth, float frameHeight, int columnCount, int rowCount);

    // Shows frame `frameIndex`, which must lie in 0 .. getTotalFrame() − 1.
    virtual void setCurrentFrame(int frameIndex);
    // The index of the first cut frame on show (stored as well); 0 when none is or none are cut.
    virtual int getCurrentFrame();
    // The grid: frames in all, columns, rows.
    virtual int getTotalFrame();
    virtual int getColumnCount();
    virtual int getRowCount();

protected:
    // Frame `frameIndex`'s rectangle in the texture.
    engine::Rect frameRect(int frameIndex) const;

    // Cut by KdAnimateSprite::initAnimationFrame; empty until then.
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
    int currentFrame = 0;
    int m_Total_Frame;
    int rowCount;
    int columnCount;
    float frameWidth;
    float frameHeight;
};
