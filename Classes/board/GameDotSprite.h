#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"

namespace engine {
class ActionInterval;
class Texture;
} // namespace engine

// One dot of the board: its cell, colour and style, what it is doing, and its animations. The
// board places, moves and replaces dots; a dot never changes its own cell.
class GameDotSprite : public engine::Sprite {
public:
    // What a dot is doing.
    static constexpr int kResting = 0;
    static constexpr int kFalling = 1;
    static constexpr int kEliminated = 2;

    // A dot of `colorType` in `style`, scaled so that it stays round on a stretched screen; null
    // (logged) when its picture is not in the texture cache.
    static GameDotSprite* createDotSprite(int style, int colorType);

    // The cached dot picture of style 0, 1, 2 or 3 for the colour type; null when not cached.
    static engine::Texture* loadStyle1DotTexture(int colorType);
    static engine::Texture* loadStyle2DotTexture(int colorType);
    static engine::Texture* loadStyle3DotTexture(int colorType);
    static engine::Texture* loadStyle4DotTexture(int colorType);
    // The cached selected-ring picture for the colour type; null when not cached.
    static engine::Texture* loadStyle1SelectedAnimationTexture(int colorType);

    int getRowIndex() const { return rowIndex; }
    void setRowIndex(int row) { rowIndex = row; }
    int getColumnIndex() const { return columnIndex; }
    void setColumnIndex(int column) { columnIndex = column; }
    int getDotState() const { return dotState; }
    void setDotState(int state) { dotState = state; }
    int getDotIndexInDotsArray() const { return dotIndexInDotsArray; }
    void setDotIndexInDotsArray(int index) { dotIndexInDotsArray = index; }
    int getDotColorType() const { return dotColorType; }

    // The pulse of a dot joining the chain: a growing ring in style 0, the dot itself swelling
    // to 1.4 times its size and back in the other styles.
    void playSelectedAnimation();
    // Takes the finished ring off the dot.
    void selectedAnimationPlayFinishedCallback(engine::Node* ring);
    // Shrinks the dot to nothing in 0.1 s; it then leaves the board.
    void playEliminateAnimation();
    void eliminateAnimaitonCallback();
    // Falls in 0.4 s to the vertical position y (design units, not a row), with a bounce or
    // linearly; a new fall replaces one still running.
    void fallToRow(float y);
    void fallToRowWithoutEaseAction(float y);
    void fallCallback();
    // The ring that marks the dot as a target while a board tool waits for a tap.
    void showSelectedState();
    void dismissSelectedState();

    // The picture enlarged by 20 units on every side, in the board's coordinates: what a finger
    // has to hit.
    engine::Rect touchBoundingBox() const;
    // Position plus half the content size.
    engine::Point getMidCoordinate() const;
    // Scales the dot to undo the screen's current stretch, so that it is round on screen.
    void correctAspect();

    // On the stage the dot hears of every change of the frame's shape and stays round; it is
    // made round again when it joins, in case the frame changed while it was off the stage.
    void onEnter() override;
    void onExit() override;

private:
    GameDotSprite() = default;
    // A shrinking dot keeps shrinking: only a dot still on the board is corrected.
    void frameSizeChangedCallback();
    // The scale that undoes the screen's stretch, so that the dot is round on screen.
    static engine::Point aspectScale();
    void fall(engine::ActionInterval* move);
    void addRing(float scale, int tag);

    int dotState = kResting;
    int rowIndex = 0;
    int columnIndex = 0;
    int dotIndexInDotsArray = 0;
    int dotColorType = 0;
    int colorStyle = 0;
};
