#pragma once

#include "engine/scene/Sprite.h"

namespace engine {
class Texture;
}

class GameDotSprite;

// One segment of a chain between two dots, or trailing from the last dot to the finger. The
// board anchors it at (0, 0.5) on its start dot and aims it by rotation and horizontal scale.
class GameDotConnectionSprite : public engine::Sprite {
public:
    // A segment of `colorType` in `style` (any style outside 0 to 3 draws as 0); null (logged)
    // when its picture is not in the texture cache.
    static GameDotConnectionSprite* createDotConnectionSprite(int style, int colorType);

    // The cached segment picture of style 0, 1, 2 or 3 for the colour type; null when not cached.
    static engine::Texture* loadStyle1DotConnectionTexture(int colorType);
    static engine::Texture* loadStyle2DotConnectionTexture(int colorType);
    static engine::Texture* loadStyle3DotConnectionTexture(int colorType);
    static engine::Texture* loadStyle4DotConnectionTexture(int colorType);

    void setStartDotTag(int tag) { startDotTag = tag; }
    int getStartDotTag() const { return startDotTag; }
    void setEndDotTag(int tag) { endDotTag = tag; }
    int getEndDotTag() const { return endDotTag; }
    void setTargetDot(GameDotSprite* dot) { targetDot = dot; }
    GameDotSprite* getTargetDot() const { return targetDot; }

    // True when the segment joins the two dots, in either direction.
    bool isSamePathConnection(int tagA, int tagB) const;

private:
    GameDotConnectionSprite() = default;

    // Not retained; the board does not use it.
    GameDotSprite* targetDot = nullptr;
    int startDotTag = 0;
    int endDotTag = 0;
};
