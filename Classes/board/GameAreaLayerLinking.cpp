// The board's touch handling in normal play: drawing a chain through dots of one colour, the
// segments that show it, taking back the last step, and the notes of the chain.
#include "Classes/board/BoardGeometry.h"
#include "Classes/board/BoardTables.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/board/GameDotConnectionSprite.h"
#include "Classes/board/GameDotSprite.h"
#include "Classes/kit/KdLog.h"
#include "Classes/services/AudioConfigUtil.h"
#include "Classes/services/AudioUtil.h"
#include "Classes/services/VibrateUtil.h"
#include "engine/input/Touch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace BoardGeometry;

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// Points the segment, anchored at `from`, at `to`: the engine turns clockwise, hence the minus.
void aim(GameDotConnectionSprite* segment, const engine::Point& from, const engine::Point& to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    segment->setRotation(-std::atan2(dy, dx) * kDegreesPerRadian);
    const float width = segment->getContentSize().width;
    if (width > 0)
        segment->setScaleX(std::sqrt(dx * dx + dy * dy) / width);
}

} // namespace

bool GameAreaLayer::isInTouchArea(const engine::Point& p) const {
    return p.y >= kBottomY && p.y <= kTopY && p.x >= kLeftX && p.x <= kRightX;
}

GameDotSprite* GameAreaLayer::findTouchedDot(const engine::Point& p) const {
    for (const engine::RefPtr<GameDotSprite>& dot : dots)
        if (dot && dot->touchBoundingBox().containsPoint(p))
            return dot.get();
    return nullptr;
}

bool GameAreaLayer::areNeighbours(const GameDotSprite* a, const GameDotSprite* b) {
    const int rows = std::abs(a->getRowIndex() - b->getRowIndex());
    const int columns = std::abs(a->getColumnIndex() - b->getColumnIndex());
    return (columns == 0 && rows == 1) || (rows == 0 && columns == 1);
}

bool GameAreaLayer::onTouchBegan(engine::Touch* touch) {
    // One finger at a time: a second finger never joins or disturbs the held touch.
    if (isPauseTheGame || holdsTouch)
        return false;
    const engine::Point p = convertTouchToNodeSpace(touch);
    if (!isInTouchArea(p))
        return false;
    GameDotSprite* dot = findTouchedDot(p);
    if (status != BoardStatus::kNormalPlay) {
        currentDot = dot;
        holdsTouch = true;
        return true;
    }
    if (!dot)
        return false;
    beginChain(dot);
    holdsTouch = true;
    return true;
}

void GameAreaLayer::beginChain(GameDotSprite* dot) {
    dotConnections.clear();
    currentDot = dot;
    dot->playSelectedAnimation();
    selectedDotConnection = nullptr;
    createSelectedDotConnection();
    selectedDots.push_back(dot);
    playSelectDotSound(int(selectedDots.size()));
}

void GameAreaLayer::onTouchMoved(engine::Touch* touch) {
    if (!currentDot || status != BoardStatus::kNormalPlay)
        return;
    const engine::Point p = convertTouchToNodeSpace(touch);
    GameDotSprite* dot = findTouchedDot(p);
    const bool linkable = dot && dot != currentDot && areNeighbours(currentDot, dot) &&
                          dot->getDotColorType() == currentDot->getDotColorType();
    if (!linkable) {
        adjustSelectedDotConnectionPosition(p);
        return;
    }
    const int from = currentDot->getTag();
    if (isDotConnectionExist(from, dot->getTag()) &&
        dotConnections.back()->isSamePathConnection(from, dot->getTag())) {
        undoLastStep(dot);
        return;
    }
    stepOnto(dot);
}

void GameAreaLayer::stepOnto(GameDotSprite* dot) {
    loacationDotConnection(currentDot, dot);
    currentDot = dot;
    dot->playSelectedAnimation();
    createSelectedDotConnection();
    // A dot already in the chain closes a loop: one more segment, no more dots.
    if (std::find(selectedDots.begin(), selectedDots.end(), dot) == selectedDots.end())
        selectedDots.push_back(dot);
    playSelectDotSound(int(selectedDots.size()));
}

bool GameAreaLayer::lastStepAddedCurrentDot() const {
    if (selectedDots.empty() || selectedDots.front() == currentDot)
        return false;
    const int tag = currentDot->getTag();
    const long touching =
        std::count_if(dotConnections.begin(), dotConnections.end(),
                      [tag](const engine::RefPtr<GameDotConnectionSprite>& segment) {
                          return segment->getStartDotTag() == tag || segment->getEndDotTag() == tag;
                      });
    // A dot that came in with the last step has no other segment than that step's.
    return touching == 1;
}

void GameAreaLayer::undoLastStep(GameDotSprite* previous) {
    // Exactly the last step goes, also after a loop: its segment, and its dot only when that
    // step brought the dot into the chain (then the dot is the chain's last entry).
    const bool addedCurrentDot = lastStepAddedCurrentDot();
    if (selectedDotConnection)
        selectedDotConnection->removeFromParentAndCleanup(true);
    engine::RefPtr<GameDotConnectionSprite> lastSegment = dotConnections.back();
    dotConnections.pop_back();
    if (addedCurrentDot)
        selectedDots.pop_back();
    currentDot = previous;
    // The last step's segment starts at `previous` and is still on the board: it trails again.
    selectedDotConnection = lastSegment.get();
}

void GameAreaLayer::onTouchEnded(engine::Touch* touch) {
    // Let go first, so that the listeners called from the removal see a board at rest.
    holdsTouch = false;
    if (status != BoardStatus::kNormalPlay) {
        endToolTap(findTouchedDot(convertTouchToNodeSpace(touch)));
    } else {
        removeFixedSegments();
        checkDotEliminate();
    }
    // The dot is shrinking away or resting; nothing is at the end of a chain any more.
    currentDot = nullptr;
}

void GameAreaLayer::onTouchCancelled(engine::Touch*) {
    KdLog("%s     %s", "GameAreaLayer", "[onTouchCancelled] the chain is abandoned.");
    // An abandoned chain leaves nothing behind that a later chain could pick up.
    abandonHeldTouch();
    holdsTouch = false;
}

void GameAreaLayer::abandonHeldTouch() {
    // With no finger down the last chain's record stays as it was.
    if (!holdsTouch)
        return;
    removeFixedSegments();
    dotConnections.clear();
    if (selectedDotConnection)
        selectedDotConnection->removeFromParentAndCleanup(true);
    selectedDotConnection = nullptr;
    selectedDots.clear();
    currentDot = nullptr;
}

void GameAreaLayer::removeFixedSegments() {
    for (const engine::RefPtr<GameDotConnectionSprite>& segment : dotConnections)
        segment->removeFromParentAndCleanup(true);
}

void GameAreaLayer::createSelectedDotConnection() {
    if (!currentDot)
        return;
    selectedDotConnection = nullptr;
    GameDotConnectionSprite* segment = GameDotConnectionSprite::createDotConnectionSprite(
        colorStyle, currentDot->getDotColorType());
    if (!segment)
        return;
    segment->setAnchorPoint({0, 0.5f});
    segment->setPosition(currentDot->getPosition());
    addChild(segment, kSegmentZOrder, currentDot->getTag() + kSegmentTagOffset);
    selectedDotConnection = segment;
}

void GameAreaLayer::adjustSelectedDotConnectionPosition(const engine::Point& p) {
    if (currentDot && selectedDotConnection)
        aim(selectedDotConnection, currentDot->getPosition(), p);
}

void GameAreaLayer::loacationDotConnection(GameDotSprite* from, GameDotSprite* to) {
    if (!from || !to || !selectedDotConnection)
        return;
    aim(selectedDotConnection, from->getPosition(), to->getPosition());
    selectedDotConnection->setStartDotTag(from->getTag());
    selectedDotConnection->setEndDotTag(to->getTag());
    dotConnections.push_back(selectedDotConnection);
}

bool GameAreaLayer::isDotConnectionExist(int tagA, int tagB) const {
    return std::any_of(dotConnections.begin(), dotConnections.end(),
                       [tagA, tagB](const engine::RefPtr<GameDotConnectionSprite>& segment) {
                           return segment->isSamePathConnection(tagA, tagB);
                       });
}

void GameAreaLayer::playSelectDotSound(int count) {
    AudioUtil::shareAudioUtil()->playEffect(BoardTables::chainSound(count));
}

void GameAreaLayer::vibrate() {
    AudioConfigUtil preferences;
    if (preferences.getVibrationStatus())
        VibrateUtil::vibrate();
}
