#pragma once

#include "Classes/board/BoardStatus.h"
#include "engine/base/Geometry.h"
#include "engine/base/Listener.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <vector>

class GameDotConnectionSprite;
class GameDotSprite;

// The board: the 36 dots of the 6 × 6 grid, the chain the finger draws through them, their
// removal and refill, the board tools of the props, and the reports to the play screen.
class GameAreaLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -123;

    // A board without dots; it fills itself when it enters the stage. Null when init fails.
    static GameAreaLayer* create();
    bool init() override;

    // Registers for touches, reads the colour style from the preferences, fills the grid.
    void onEnter() override;
    // Stops taking touches and lets go of a held one; the dots stay.
    void onExit() override;

    // The touch area, edges inclusive.
    float getLeftX() const;
    float getRightX() const;
    float getTopY() const;
    float getBottomY() const;

    // Fills the empty grid row by row from the bottom left, every dot on its cell at once.
    void loadInitialDots();
    // A new dot of a random colour (of the first two only with `twoColors`) in the board's style;
    // the caller places and keeps it. Null when its picture is missing.
    GameDotSprite* produceDots(bool twoColors);

    // Touches: one at a time; while one is held no other is claimed.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // The dot whose touch rectangle holds p, lowest slot first; null when none.
    GameDotSprite* findTouchedDot(const engine::Point& p) const;
    // A new trailing segment on the current dot.
    void createSelectedDotConnection();
    // Aims the trailing segment from the current dot at p.
    void adjustSelectedDotConnectionPosition(const engine::Point& p);
    // Fixes the trailing segment between the two dots and adds it to the chain's segments.
    void loacationDotConnection(GameDotSprite* from, GameDotSprite* to);
    // True when a segment of the chain joins the two dots, in either direction.
    bool isDotConnectionExist(int tagA, int tagB) const;
    // The note of a chain of `count` dots.
    void playSelectDotSound(int count);
    // Asks the host to vibrate when the vibration preference is on.
    void vibrate();

    // The end of a chain: removes and scores it when it holds two or more dots.
    void checkDotEliminate();
    // Removes the dots of selectedDots, collapses their columns and refills them from above.
    void startEliminateDots();
    void showEliminateAnimaiton(GameDotSprite* dot);
    // Scores a removal of `count` dots plus `bonus`, reports it and shows it rising from `dot`.
    void addScore(int count, int bonus, GameDotSprite* dot);
    void cleanupDotRewordLabelCallback(engine::Node* label);

    // One of BoardStatus.
    int getStatus() const { return status; }
    // Stores the status and nothing else.
    void setStatus(int value) { status = value; }
    // While true no new touch is claimed; a chain under way still ends and scores.
    void setIsPauseTheGame(bool paused) { isPauseTheGame = paused; }
    bool getIsPauseTheGame() const { return isPauseTheGame; }

    // Drops the chain or the tool tap of a held touch: segments off the board, no chain, no
    // current dot; the touch stays held until it ends. Without a held touch nothing changes.
    void abandonHeldTouch();

    // Arms the single-dot tool, or disarms whichever tool is armed.
    void eliminateOneDot();
    // Arms the colour tool, or disarms whichever tool is armed.
    void eliminateOneColorDot();
    // Rings on every dot, status 1; rings off, status 0.
    void showSelecteDotState();
    void dismissSelecteDotState();
    // Removes the current dot and refills its column.
    void startEliminateSelectedDot();
    // Removes every dot of the current dot's colour.
    void startEliminateSelectedColorDots();
    // Replaces all 36 dots with new ones dropping from a screen height above.
    void refreshDots(bool twoColors);
    // The refresh prop, then reports its kind.
    void refreshDots();
    // The refresh-to-two-colours prop, then reports its kind.
    void refreshDotsToTwoSameColor();

    // Listeners; each setter replaces the earlier one. Points of each removal:
    virtual void setScoreAddedListener(const engine::Listener<int>& listener);
    // An armed tool has been applied:
    virtual void setDismissTipsCallback(const engine::Listener<>& listener);
    // A prop has taken effect, with its kind (one of PropKind):
    virtual void setCostDotListener(const engine::Listener<int>& listener);
    // A chain of two or more dots has been removed:
    void setDotMoveCallback(const engine::Listener<>& listener);
    template <class T> void setScoreAddedListener(T* target, void (T::*operation)(int)) {
        setScoreAddedListener(engine::Listener<int>(target, operation));
    }
    template <class T> void setDismissTipsCallback(T* target, void (T::*operation)()) {
        setDismissTipsCallback(engine::Listener<>(target, operation));
    }
    template <class T> void setCostDotListener(T* target, void (T::*operation)(int)) {
        setCostDotListener(engine::Listener<int>(target, operation));
    }
    template <class T> void setDotMoveCallback(T* target, void (T::*operation)()) {
        setDotMoveCallback(engine::Listener<>(target, operation));
    }

    // What the board holds, for the play screen and for inspection.
    int getColorStyle() const { return colorStyle; }
    const std::vector<engine::RefPtr<GameDotSprite>>& getDots() const { return dots; }
    const std::vector<engine::RefPtr<GameDotSprite>>& getSelectedDots() const {
        return selectedDots;
    }
    const std::vector<engine::RefPtr<GameDotConnectionSprite>>& getDotConnections() const {
        return dotConnections;
    }
    GameDotSprite* getCurrentDot() const { return currentDot; }
    GameDotConnectionSprite* getSelectedDotConnection() const { return selectedDotConnection; }

private:
    GameAreaLayer() = default;

    bool isInTouchArea(const engine::Point& p) const;
    void beginChain(GameDotSprite* dot);
    void stepOnto(GameDotSprite* dot);
    void undoLastStep(GameDotSprite* previous);
    // Whether the last step of the chain brought the current dot into it.
    bool lastStepAddedCurrentDot() const;
    void endToolTap(GameDotSprite* lifted);
    // Arms `tool` when none is armed, else disarms the armed one.
    void armOrDisarm(int tool);
    void removeFixedSegments();
    // Lets the dots of the column above removed rows fall onto the cells left free.
    void collapseColumn(int column, const std::vector<int>& removedRows);
    // Drops `removed` new dots into the top rows of the column.
    void refillColumn(int column, int removed);
    // Puts a new dot into `slot` in place of the one there, taking over its tag and slot number,
    // for the cell (row, column) but `height` units above it; the caller starts its fall. Null
    // (and an empty slot) when no dot could be made.
    GameDotSprite* replaceDot(int slot, bool twoColors, int row, int column, float height);
    static bool areNeighbours(const GameDotSprite* a, const GameDotSprite* b);

    int colorStyle = 0;
    std::vector<engine::RefPtr<GameDotSprite>> dots;
    std::vector<engine::RefPtr<GameDotSprite>> selectedDots;
    std::vector<engine::RefPtr<GameDotConnectionSprite>> dotConnections;
    // Not retained: a dot of the board (or of the chain) while a touch is held.
    GameDotSprite* currentDot = nullptr;
    // Not retained: a child of the board while a chain is drawn, null otherwise.
    GameDotConnectionSprite* selectedDotConnection = nullptr;
    engine::Listener<int> scoreAddedListener;
    engine::Listener<> dismissTipsListener;
    engine::Listener<int> costDotListener;
    bool isPauseTheGame = false;
    int status = BoardStatus::kNormalPlay;
    engine::Listener<> dotMoveListener;
    bool holdsTouch = false;
};
