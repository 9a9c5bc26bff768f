/*
 * Sets up the board as a touch layer and makes its dots, for the first fill as well as for later
 * replacements. The colour style is read on entering the stage, before the grid is filled, because
 * dots are created in that style. A dot is stored by slot, while its row and column live in the
 * dot itself, so the two part ways once a column collapses.
 */
#include "Classes/board/GameAreaLayer.h"

#include "Classes/board/BoardGeometry.h"
#include "Classes/board/DotRandom.h"
#include "Classes/board/GameDotConnectionSprite.h"
#include "Classes/board/GameDotSprite.h"
#include "Classes/services/AudioConfigUtil.h"
#include "engine/base/Autoreleased.h"

using namespace BoardGeometry;

GameAreaLayer* GameAreaLayer::create() {
    return engine::autoreleased(new GameAreaLayer(), &GameAreaLayer::init);
}

bool GameAreaLayer::init() {
    if (!engine::Layer::init())
        return false;
    // Reserving leaves the vector empty, which is how loadInitialDots recognises a board not yet
    // filled.
    dots.reserve(kDotCount);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void GameAreaLayer::onEnter() {
    engine::Layer::onEnter();
    AudioConfigUtil preferences;
    colorStyle = preferences.getDotColorStyle();
    loadInitialDots();
}

void GameAreaLayer::onExit() {
    engine::Layer::onExit();
    // Off the stage the held touch never ends here, so the board lets go of it now.
    abandonHeldTouch();
    // Cleared last, since abandonHeldTouch does nothing once this flag is false.
    holdsTouch = false;
}

float GameAreaLayer::getLeftX() const {
    return kLeftX;
}

float GameAreaLayer::getRightX() const {
    return kRightX;
}

float GameAreaLayer::getTopY() const {
    return kTopY;
}

float GameAreaLayer::getBottomY() const {
    return kBottomY;
}

void GameAreaLayer::loadInitialDots() {
    // The grid is filled once: a board that comes back on the stage keeps its dots.
    if (!dots.empty())
        return;
    dots.resize(kDotCount);
    // With six columns, slot 8 goes to row 1, column 2.
    for (int i = 0; i < kDotCount; ++i)
        replaceDot(i, false, i / kColumns, i % kColumns, 0);
}

GameDotSprite* GameAreaLayer::produceDots(bool twoColors) {
    const long r = DotRandom::next();
    // For r = 13 this gives type 3 out of five, or type 1 out of two.
    const int colorType = int(twoColors ? r % 2 : r % 5);
    return GameDotSprite::createDotSprite(colorStyle, colorType);
}

GameDotSprite* GameAreaLayer::replaceDot(int slot, bool twoColors, int row, int column,
                                         float height) {
    const GameDotSprite* old = dots[std::size_t(slot)].get();
    const int tag = old ? old->getTag() : slot;
    const int index = old ? old->getDotIndexInDotsArray() : slot;
    GameDotSprite* dot = produceDots(twoColors);
    // This drops the board's reference to the old dot, so its tag and index are read beforehand. A
    // failed creation leaves the slot null, and loops over the dots skip it.
    dots[std::size_t(slot)] = dot;
    if (!dot)
        return nullptr;
    dot->setRowIndex(row);
    dot->setColumnIndex(column);
    // A refill after two removals passes twice the cell spacing, so a dot meant for row 5 starts
    // two cells above it.
    dot->setPosition(cellX(column), cellY(row) + height);
    addChild(dot, kDotZOrder, tag);
    dot->setDotIndexInDotsArray(index);
    return dot;
}

void GameAreaLayer::setScoreAddedListener(const engine::Listener<int>& listener) {
    scoreAddedListener = listener;
}

void GameAreaLayer::setDismissTipsCallback(const engine::Listener<>& listener) {
    dismissTipsListener = listener;
}

void GameAreaLayer::setCostDotListener(const engine::Listener<int>& listener) {
    costDotListener = listener;
}

void GameAreaLayer::setDotMoveCallback(const engine::Listener<>& listener) {
    dotMoveListener = listener;
}
