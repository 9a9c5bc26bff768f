// The board's side of the props: the single-dot and colour tools that wait for a tapped dot, and
// the two reshuffles.
#include "Classes/board/BoardGeometry.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/board/GameDotSprite.h"
#include "Classes/board/PropKind.h"

using namespace BoardGeometry;

void GameAreaLayer::eliminateOneDot() {
    armOrDisarm(BoardStatus::kSingleDotToolArmed);
}

void GameAreaLayer::eliminateOneColorDot() {
    armOrDisarm(BoardStatus::kColorToolArmed);
}

void GameAreaLayer::armOrDisarm(int tool) {
    // A finger still on the board (a chain, or a tap for the other state) is let go of first, so
    // that its end finds nothing left to remove.
    abandonHeldTouch();
    if (status != BoardStatus::kNormalPlay) {
        dismissSelecteDotState();
        return;
    }
    showSelecteDotState();
    status = tool;
}

void GameAreaLayer::showSelecteDotState() {
    for (const engine::RefPtr<GameDotSprite>& dot : dots)
        if (dot)
            dot->showSelectedState();
    status = BoardStatus::kSingleDotToolArmed;
}

void GameAreaLayer::dismissSelecteDotState() {
    for (const engine::RefPtr<GameDotSprite>& dot : dots)
        if (dot)
            dot->dismissSelectedState();
    status = BoardStatus::kNormalPlay;
}

void GameAreaLayer::endToolTap(GameDotSprite* lifted) {
    // The tool applies only when the finger lifts on the dot where it went down.
    if (!currentDot || lifted != currentDot)
        return;
    const engine::RefPtr<GameDotSprite> tapped = currentDot;
    if (status == BoardStatus::kColorToolArmed) {
        startEliminateSelectedColorDots();
        costDotListener(PropKind::kEliminateOneColor);
    } else if (status == BoardStatus::kSingleDotToolArmed) {
        startEliminateSelectedDot();
        costDotListener(PropKind::kEliminateOneDot);
        addScore(1, 0, tapped.get());
    }
    dismissSelecteDotState();
    selectedDots.clear();
}

void GameAreaLayer::startEliminateSelectedDot() {
    if (!currentDot)
        return;
    const engine::RefPtr<GameDotSprite> removed = currentDot;
    dismissTipsListener();
    vibrate();
    removed->setDotState(GameDotSprite::kEliminated);
    showEliminateAnimaiton(removed.get());
    const int column = removed->getColumnIndex();
    const int row = removed->getRowIndex();
    for (int slot = 0; slot < kDotCount; ++slot) {
        GameDotSprite* dot = dots[std::size_t(slot)].get();
        if (!dot || dot->getColumnIndex() != column)
            continue;
        if (dot == removed.get()) {
            const int top = kRows - 1;
            if (GameDotSprite* fresh = replaceDot(slot, false, top, column, kSpacing))
                fresh->fallToRow(cellY(top));
        } else if (dot->getRowIndex() > row) {
            dot->setRowIndex(dot->getRowIndex() - 1);
            dot->fallToRow(cellY(dot->getRowIndex()));
        }
    }
}

void GameAreaLayer::startEliminateSelectedColorDots() {
    if (!currentDot)
        return;
    const engine::RefPtr<GameDotSprite> tapped = currentDot;
    for (const engine::RefPtr<GameDotSprite>& dot : dots)
        if (dot && dot->getDotColorType() == tapped->getDotColorType())
            selectedDots.push_back(dot);
    addScore(int(selectedDots.size()), 0, tapped.get());
    dismissTipsListener();
    startEliminateDots();
}

void GameAreaLayer::refreshDots(bool twoColors) {
    // A chain being drawn would otherwise score dots that are no longer on the board.
    abandonHeldTouch();
    if (status == BoardStatus::kSingleDotToolArmed || status == BoardStatus::kColorToolArmed)
        dismissSelecteDotState();
    for (const engine::RefPtr<GameDotSprite>& dot : dots) {
        if (!dot)
            continue;
        dot->setDotState(GameDotSprite::kEliminated);
        showEliminateAnimaiton(dot.get());
    }
    for (int slot = 0; slot < kDotCount; ++slot) {
        const GameDotSprite* old = dots[std::size_t(slot)].get();
        if (!old)
            continue;
        const int row = old->getRowIndex();
        if (GameDotSprite* fresh =
                replaceDot(slot, twoColors, row, old->getColumnIndex(), kScreenHeight))
            fresh->fallToRowWithoutEaseAction(cellY(row));
    }
}

void GameAreaLayer::refreshDots() {
    refreshDots(false);
    costDotListener(PropKind::kRefresh);
}

void GameAreaLayer::refreshDotsToTwoSameColor() {
    refreshDots(true);
    costDotListener(PropKind::kRefreshToTwoColors);
}
