/*
 * Shows one cell of a grid by moving the sprite's texture rectangle, and finds the cell on show by
 * comparing the cut frames with the display.
 */
#include "Classes/kit/KdTiledSprite.h"

#include <cassert>

KdTiledSprite::KdTiledSprite(float width, float height, int columns, int rows)
    : m_Total_Frame(columns * rows), rowCount(rows), columnCount(columns), frameWidth(width),
      frameHeight(height) {}

void KdTiledSprite::setCurrentFrame(int frameIndex) {
    // Builds with NDEBUG drop this check, so callers must keep the range themselves.
    assert(-1 < frameIndex && frameIndex < m_Total_Frame &&
           "-1<frameIndex&&frameIndex<m_Total_Frame");
    setTextureRect(frameRect(frameIndex));
}

int KdTiledSprite::getCurrentFrame() {
    // Reset first, so that an index found by an earlier call does not linger when nothing matches.
    currentFrame = 0;
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (isFrameDisplayed(frames[i].get())) {
            currentFrame = int(i);
            break;
        }
    return currentFrame;
}

int KdTiledSprite::getTotalFrame() {
    return m_Total_Frame;
}

int KdTiledSprite::getColumnCount() {
    return columnCount;
}

int KdTiledSprite::getRowCount() {
    return rowCount;
}

// With 4 columns of 50 × 60, frame 6 lies in column 6 % 4 = 2 and row 6 / 4 = 1, so its rectangle
// starts at (100, 60).
engine::Rect KdTiledSprite::frameRect(int frameIndex) const {
    return {float(frameIndex % columnCount) * frameWidth,
            float(frameIndex / columnCount) * frameHeight, frameWidth, frameHeight};
}
