// The end of a chain: removing its dots, collapsing and refilling their columns, and scoring.
#include "Classes/board/BoardGeometry.h"
#include "Classes/board/BoardTables.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/board/GameDotSprite.h"
#include "engine/actions/BasicActions.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CompositeActions.h"
#include "engine/scene/Label.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

using namespace BoardGeometry;

namespace {

constexpr float kLabelFontSize = 55;
constexpr float kLabelDelaySeconds = 0.2f;
constexpr float kLabelRiseSeconds = 0.8f;
constexpr float kLabelRise = 120;

} // namespace

void GameAreaLayer::checkDotEliminate() {
    // The trailing segment starts at the current dot, which is one of the chain's.
    for (const engine::RefPtr<GameDotSprite>& dot : selectedDots)
        removeChildByTag(dot->getTag() + kSegmentTagOffset, true);
    selectedDotConnection = nullptr;
    if (selectedDots.size() > 1) {
        startEliminateDots();
        const int count = int(selectedDots.size());
        const int bonus =
            selectedDots.size() == dotConnections.size() ? BoardTables::kLoopBonus : 0;
        const engine::RefPtr<GameDotSprite> last = selectedDots.back();
        // The chain is settled before the listeners run: whatever they do to the board (the
        // round's last move ends the round from here), this removal still scores in full.
        selectedDots.clear();
        dotMoveListener();
        addScore(count, bonus, last.get());
    }
    selectedDots.clear();
}

void GameAreaLayer::startEliminateDots() {
    for (const engine::RefPtr<GameDotSprite>& dot : selectedDots) {
        dot->setDotState(GameDotSprite::kEliminated);
        showEliminateAnimaiton(dot.get());
    }
    // One vibration per removal, however many columns it touches.
    if (!selectedDots.empty())
        vibrate();
    for (int column = 0; column < kColumns; ++column) {
        std::vector<int> removedRows;
        for (const engine::RefPtr<GameDotSprite>& dot : selectedDots)
            if (dot->getColumnIndex() == column)
                removedRows.push_back(dot->getRowIndex());
        if (removedRows.empty())
            continue;
        collapseColumn(column, removedRows);
        refillColumn(column, int(removedRows.size()));
    }
}

void GameAreaLayer::collapseColumn(int column, const std::vector<int>& removedRows) {
    for (const engine::RefPtr<GameDotSprite>& dot : dots) {
        if (!dot || dot->getColumnIndex() != column ||
            dot->getDotState() == GameDotSprite::kEliminated)
            continue;
        const int row = dot->getRowIndex();
        const long below = std::count_if(removedRows.begin(), removedRows.end(),
                                         [row](int removedRow) { return removedRow < row; });
        // To the centre of the new cell rather than 96 units per gap below the dot's current
        // height: a dot still falling from an earlier removal lands on its cell all the same.
        dot->setRowIndex(row - int(below));
        dot->fallToRow(cellY(dot->getRowIndex()));
    }
}

void GameAreaLayer::refillColumn(int column, int removed) {
    // The new dots take the removed dots' slots in slot order and fill the top rows from below.
    int refilled = 0;
    for (int slot = 0; slot < kDotCount; ++slot) {
        const GameDotSprite* old = dots[std::size_t(slot)].get();
        if (!old || old->getColumnIndex() != column ||
            old->getDotState() != GameDotSprite::kEliminated)
            continue;
        ++refilled;
        const int row = kRows - removed + refilled - 1;
        if (GameDotSprite* dot = replaceDot(slot, false, row, column, kSpacing * float(removed)))
            dot->fallToRow(cellY(row));
    }
}

void GameAreaLayer::showEliminateAnimaiton(GameDotSprite* dot) {
    dot->playEliminateAnimation();
}

void GameAreaLayer::addScore(int count, int bonus, GameDotSprite* dot) {
    const int points = BoardTables::pointsForDots(count) + bonus;
    scoreAddedListener(points);
    if (!dot)
        return;
    engine::Label* label = engine::Label::create("", "Arial", kLabelFontSize);
    const engine::Point at = dot->getPosition();
    label->setPosition(at);
    if (const std::optional<engine::Color3B> color =
            BoardTables::rewardLabelColor(colorStyle, dot->getDotColorType()))
        label->setColor(*color);
    char text[16];
    std::snprintf(text, sizeof text, "+%d", points);
    label->setString(text);
    label->runAction(engine::Sequence::create(
        engine::DelayTime::create(kLabelDelaySeconds),
        engine::MoveTo::create(kLabelRiseSeconds, {at.x, at.y + kLabelRise}),
        engine::CallFuncN::create(this, &GameAreaLayer::cleanupDotRewordLabelCallback)));
    addChild(label, kLabelZOrder);
}

void GameAreaLayer::cleanupDotRewordLabelCallback(engine::Node* label) {
    if (label)
        label->removeFromParentAndCleanup(true);
}
