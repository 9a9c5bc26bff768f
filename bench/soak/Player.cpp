/*
 * Drives the game through the harness with random gestures and checks it after each one.
 * playGesture sees which screen is up, lets a roll choose a gesture method, runs some frames, then
 * asks the invariants and the ledger whether anything broke. The random choices all draw from one
 * generator, so the number and order of draws belong to what a seed means, and an added draw
 * changes the gestures that follow. On the play screen gestures keep off the buy button unless
 * purchase makes them, because packs are booked there. When the game ends, startGame replaces
 * harness, ledger and invariants together.
 */
#include "bench/soak/Player.h"

#include "Classes/app/DesignSize.h"
#include "Classes/app/SplashScene.h"
#include "Classes/board/BoardGeometry.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/board/GameDotSprite.h"
#include "Classes/economy/BuyDotLayer.h"
#include "Classes/economy/DotNotEnoughDialogLayer.h"
#include "Classes/kit/KdAbstractButton.h"
#include "Classes/kit/KdTiledButton.h"
#include "Classes/menus/HomeLayer.h"
#include "Classes/round/GameScene.h"
#include "Classes/screens/HighScoreScene.h"
#include "Classes/screens/SettingScene.h"
#include "Classes/screens/TextFieldTTFAction.h"
#include "Classes/services/DBUtil.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace soak {

namespace {

constexpr float kFrame = 1.0f / 60;
// Buttons are recognised by an exact match with these heights, taken in their parent's
// coordinates, so one that is moved in the game is no longer found until its height is changed
// here.
constexpr float kBuyButtonY = 240;
constexpr float kDoneButtonY = 160;
constexpr float kHudY = 860;
constexpr float kBuyMargin = 4;
constexpr float kHighScoresFadeSeconds = 0.3f;
constexpr std::array<engine::Point, 5> kPropButtons{
    {{72, 45}, {196, 45}, {320, 45}, {445, 45}, {569, 45}}};
// Nicknames to try the editor with, among them blanks alone, a blank inside, twenty digits and
// bytes beyond ASCII.
constexpr std::array<const char*, 8> kTexts{
    "a", "Zoe", "  ", "12345678901234567890", "\xc3\xa9t\xc3\xa9", "\xe6\xbc\xa2", "x y", "Player"};

// A node counts as shown only if it and all its ancestors are visible.
bool isShown(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

// Where a finger can be: the design screen.
bool isOnScreen(const engine::Point& p) {
    return p.x >= 0 && p.x < float(kDesignSize.width) && p.y >= 0 &&
           p.y < float(kDesignSize.height);
}

// The bounding box is in the parent's coordinates, so the parent converts it; the node must have
// one.
engine::Point centreOf(const engine::Node* node) {
    const engine::Rect box = node->boundingBox();
    return node->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()});
}

std::string at(const engine::Point& p) {
    std::ostringstream text;
    text << '(' << int(p.x) << ',' << int(p.y) << ')';
    return text.str();
}

// The height is the button's own within the panel, so it is found while the panel is still sliding
// too.
KdTiledButton* buyButtonOf(const BuyDotLayer* panel) {
    for (engine::Node* child : panel->getChildren())
        if (auto* button = dynamic_cast<KdTiledButton*>(child);
            button && button->getPosition().y == kBuyButtonY)
            return button;
    return nullptr;
}

// The column gives x and the row gives y, the reverse of the parameter order.
engine::Point cellOnScreen(const GameAreaLayer* board, int row, int column) {
    return board->convertToWorldSpace({BoardGeometry::cellX(column), BoardGeometry::cellY(row)});
}

} // namespace

Player::Player(std::uint32_t seed) : random_(seed) {
    // Draws from random_ at once: the screen the first game starts on is the seed's first choice.
    startGame();
}

void Player::startGame() {
    if (ledger_) {
        // The ledger goes with its game, so its counters are added to the totals first; tally puts
        // those of the running ledger on top.
        roundsEnded_ += ledger_->roundsEnded();
        purchases_ += ledger_->purchases();
        collections_ += ledger_->collections();
    }
    // What holds the last game's nodes lets go of them while its engine is still there.
    ledger_.reset();
    lastHighScores_ = nullptr;
    invariants_ = Invariants{};
    // Emptied before the next line, because an assignment alone would build the new harness while
    // the old one still existed.
    harness_.reset();
    harness_ = std::make_unique<testing_support::GameHarness>();
    engine::Director::instance().setWaitsForTextureLoads(true);
    // Some games start on the high-score screen, as the desktop's `--screen high-scores` does.
    harness_->run(
        SplashScene::scene(chance(20) ? HandOverScreen::HighScores : HandOverScreen::Home));
    // The ledger takes its opening balance from the database in its constructor, so it is made
    // after run has brought the game up.
    ledger_ = std::make_unique<Ledger>(DBUtil::sqliteFullPath);
    ++gamesStarted_;
}

// Uniform over 0 to below - 1, so below must be at least 1. How the distribution turns generator
// output into numbers is left to the standard library, and another library may play the same seed
// differently.
int Player::pick(int below) {
    return std::uniform_int_distribution<int>(0, below - 1)(random_);
}

bool Player::chance(int percent) {
    return pick(100) < percent;
}

// Whole coordinates, 0 to 639 across and 0 to 959 up.
engine::Point Player::anywhere() {
    return {float(pick(640)), float(pick(960))};
}

bool Player::hitsBuyButton(const engine::Point& p) const {
    // The whole band the buy button sweeps through as its panel slides in.
    for (BuyDotLayer* panel : harness_->findAll<BuyDotLayer>())
        if (const KdTiledButton* buy = buyButtonOf(panel)) {
            // The box is in the panel's coordinates; converting its origin through the panel gives
            // the height where the button is now, even in mid-slide.
            const engine::Rect box = buy->boundingBox();
            const float bottom = panel->convertToWorldSpace(box.origin).y;
            // x is left out of the test. A button reaching from 200 to 280 would bar all points
            // from 196 to 284, whatever their x.
            if (p.y >= bottom - kBuyMargin && p.y <= bottom + box.size.height + kBuyMargin)
                return true;
        }
    return false;
}

bool Player::hitsBuyButton(const std::vector<engine::Point>& points) const {
    for (const engine::Point& p : points)
        if (hitsBuyButton(p))
            return true;
    return false;
}

void Player::tap(const engine::Point& p) {
    if (hitsBuyButton(p))
        return;
    harness_->tap(p);
}

// Choices go by the screen found before the gesture. The limits in each chain of tests are
// cumulative, so the share of a gesture is its limit less the one before: a chain has 44 in 100
// and a purchase, from 66 to 71, has 6.
std::string Player::playGesture(std::string& played) {
    GameScene* game = Invariants::playScreen(*harness_);
    const bool settings = harness_->find<SettingScene>() != nullptr;
    const int roll = pick(100);
    // A paused round gets an extra chance to go on, as otherwise much of the play would be spent
    // paused. The second draw is made only when the round is paused.
    if (game && game->getIsPaused() && chance(40))
        played = carryOn(game);
    else if (game) {
        if (roll < 44)
            played = chain(game);
        else if (roll < 47)
            played = randomDrag();
        else if (roll < 50)
            played = cancelledDrag(game);
        else if (roll < 53)
            played = secondFinger(game);
        else if (roll < 59)
            played = tapProp();
        else if (roll < 63)
            played = tapDot(game);
        else if (roll < 66)
            played = pauseRound(game);
        else if (roll < 72)
            played = purchase(game);
        else if (roll < 80)
            played = tapButton();
        else if (roll < 83)
            played = tapAnywhere();
        else if (roll < 86) {
            harness_->pressBack();
            played = "back key";
        } else if (roll < 88)
            played = awardDots();
        else
            played = wait();
    } else if (harness_->find<HighScoreScene>())
        played = onHighScores(roll);
    else if (harness_->find<HomeLayer>() && roll < 12)
        played = openHighScores();
    else if (roll < 45)
        played = tapButton();
    else if (roll < 60)
        played = tapAnywhere();
    else if (roll < 64) {
        harness_->pressBack();
        played = "back key";
    } else if (roll < 80 && settings)
        played = editNickname();
    else if (roll < 85)
        played = randomDrag();
    else
        played = wait();

    // A fifth of the gestures are followed by no frame at all, two fifths by 1 to 15 and two
    // fifths by 30 to 149, so the next gesture may meet an animation at its start, midway or
    // finished.
    const int frames = chance(20) ? 0 : chance(50) ? 1 + pick(15) : 30 + pick(120);
    for (int i = 0; i < frames; ++i)
        harness_->frame();
    played += ", " + std::to_string(frames) + " frames";

    // Comes before the checks: the ended game has no screens left to judge, and startGame replaces
    // the harness and the ledger they would use.
    if (engine::Director::instance().hasEnded()) {
        played += ", the game ended; a new one starts";
        startGame();
        return "";
    }
    countHighScoreVisit();
    if (std::string fault = invariants_.check(*harness_); !fault.empty())
        return fault;
    // The play screen is looked up anew, since the gesture or the frames after it may have changed
    // the scene. The ledger settles only when the invariants hold.
    return ledger_->settle(*harness_, Invariants::playScreen(*harness_));
}

// Walks at random from cell to cell of one colour. Cells are numbered row * kColumns + column, and
// those without a resting dot hold −1, which matches no colour, so the walk cannot enter them.
std::vector<engine::Point> Player::findChain(const GameAreaLayer* board) {
    std::array<int, BoardGeometry::kDotCount> colors;
    colors.fill(-1);
    for (const auto& dot : board->getDots())
        if (dot && dot->getDotState() == GameDotSprite::kResting)
            colors[std::size_t(dot->getRowIndex() * BoardGeometry::kColumns +
                               dot->getColumnIndex())] = dot->getDotColorType();
    int cell = pick(BoardGeometry::kDotCount);
    const int color = colors[std::size_t(cell)];
    if (color < 0)
        return {};
    std::array<bool, BoardGeometry::kDotCount> visited{};
    std::vector<int> path{cell};
    visited[std::size_t(cell)] = true;
    // Mostly 2 to 5 cells, and in a fifth of the walks up to 13. This is an upper limit: the walk
    // ends sooner at a dead end or a closed loop.
    const int length = 2 + pick(chance(20) ? 12 : 4);
    while (int(path.size()) < length) {
        const int row = cell / BoardGeometry::kColumns;
        const int column = cell % BoardGeometry::kColumns;
        std::vector<int> next;
        const std::array<std::array<int, 2>, 4> steps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
        for (const auto& step : steps) {
            const int r = row + step[0];
            const int c = column + step[1];
            if (r < 0 || r >= BoardGeometry::kRows || c < 0 || c >= BoardGeometry::kColumns)
                continue;
            const int neighbour = r * BoardGeometry::kColumns + c;
            // Back onto the chain's start closes a loop.
            const bool closesLoop = path.size() >= 4 && neighbour == path.front();
            // A visited cell is refused unless it closes the loop. At two cells the start is just
            // the cell before, which is why a loop needs four: around a square the fifth step
            // returns to the first cell.
            if (colors[std::size_t(neighbour)] == color &&
                (!visited[std::size_t(neighbour)] || closesLoop))
                next.push_back(neighbour);
        }
        if (next.empty())
            break;
        cell = next[std::size_t(pick(int(next.size())))];
        path.push_back(cell);
        // The cell is already in the path here, so a closed loop keeps its start at both ends.
        if (visited[std::size_t(cell)])
            break;
        visited[std::size_t(cell)] = true;
    }
    if (path.size() < 2)
        return {};
    std::vector<engine::Point> points;
    for (int step : path)
        points.push_back(
            cellOnScreen(board, step / BoardGeometry::kColumns, step % BoardGeometry::kColumns));
    return points;
}

// A walk fails when it starts on a cell without a resting dot or without a neighbour of its
// colour, so up to 20 are tried before a random drag takes the chain's place.
std::string Player::chain(GameScene* game) {
    const GameAreaLayer* board = game->getGameArea();
    if (!board)
        return randomDrag();
    std::vector<engine::Point> points;
    for (int attempt = 0; attempt < 20 && points.empty(); ++attempt)
        points = findChain(board);
    if (points.empty())
        return randomDrag();
    // Sometimes the finger steps back off the last dot and on again.
    if (points.size() >= 3 && chance(15)) {
        // Copied before the vector grows. A path A, B, C becomes A, B, C, B, C.
        const engine::Point last = points.back();
        points.push_back(points[points.size() - 2]);
        points.push_back(last);
    }
    // The points are tested before the finger goes down, so a refused gesture leaves the game
    // untouched.
    if (hitsBuyButton(points))
        return "no chain: it would press the buy button";
    harness_->drag(points);
    return "chain of " + std::to_string(points.size()) + " from " + at(points.front());
}

// One to eight moves of at most 100 units along each axis, held to the screen by the clamp.
std::string Player::randomDrag() {
    std::vector<engine::Point> points{anywhere()};
    const int steps = 1 + pick(8);
    for (int i = 0; i < steps; ++i) {
        const engine::Point last = points.back();
        points.push_back({std::clamp(last.x + float(pick(201) - 100), 0.0f, 639.0f),
                          std::clamp(last.y + float(pick(201) - 100), 0.0f, 959.0f)});
    }
    if (hitsBuyButton(points))
        return "no drag: it would press the buy button";
    harness_->drag(points);
    return "random drag from " + at(points.front());
}

std::string Player::cancelledDrag(GameScene* game) {
    const GameAreaLayer* board = game->getGameArea();
    std::vector<engine::Point> points = board ? findChain(board) : std::vector<engine::Point>{};
    // Two points, so that there is a move between the touch and its cancelling even without a
    // chain.
    if (points.empty())
        points = {anywhere(), anywhere()};
    if (hitsBuyButton(points))
        return "no cancelled drag: it would press the buy button";
    harness_->touchDown(0, points.front());
    harness_->frame();
    for (std::size_t i = 1; i < points.size(); ++i) {
        harness_->touchMove(0, points[i]);
        harness_->frame();
    }
    // The touch ends by a cancel in place of a lift, at the point it has already reached.
    harness_->touchCancel(0, points.back());
    return "cancelled drag of " + std::to_string(points.size()) + " from " + at(points.front());
}

std::string Player::secondFinger(GameScene* game) {
    const GameAreaLayer* board = game->getGameArea();
    std::vector<engine::Point> first = board ? findChain(board) : std::vector<engine::Point>{};
    if (first.empty())
        first = {anywhere(), anywhere()};
    // The second path is made as long as the first, because the loop below moves both fingers with
    // one index.
    std::vector<engine::Point> second{anywhere()};
    for (std::size_t i = 1; i < first.size(); ++i)
        second.push_back(anywhere());
    if (hitsBuyButton(first) || hitsBuyButton(second))
        return "no second finger: it would press the buy button";
    harness_->touchDown(0, first.front());
    harness_->frame();
    // Finger 1 comes down a frame after finger 0, when the first drag is already under way.
    harness_->touchDown(1, second.front());
    harness_->frame();
    for (std::size_t i = 1; i < first.size(); ++i) {
        harness_->touchMove(0, first[i]);
        harness_->touchMove(1, second[i]);
        harness_->frame();
    }
    // Either finger may lift first.
    if (chance(50)) {
        harness_->touchUp(1, second.back());
        harness_->frame();
        harness_->touchUp(0, first.back());
    } else {
        harness_->touchUp(0, first.back());
        harness_->frame();
        harness_->touchUp(1, second.back());
    }
    return "second finger at " + at(second.front()) + " over a drag from " + at(first.front());
}

std::string Player::tapProp() {
    const engine::Point p = kPropButtons[std::size_t(pick(int(kPropButtons.size())))];
    tap(p);
    return "prop button at " + at(p);
}

std::string Player::tapDot(GameScene* game) {
    const GameAreaLayer* board = game->getGameArea();
    if (!board)
        return tapAnywhere();
    // The cell is drawn without looking at the board, so it may hold a dot that is still moving or
    // none.
    const engine::Point p =
        cellOnScreen(board, pick(BoardGeometry::kRows), pick(BoardGeometry::kColumns));
    tap(p);
    return "tap on the dot at " + at(p);
}

std::string Player::pauseRound(GameScene* game) {
    // Each button at this height gets its own draw: the first is tapped 60 times in 100, a second
    // 24 times, and when all are passed over the tap lands anywhere.
    for (engine::Node* child : game->getChildren())
        if (auto* button = dynamic_cast<KdTiledButton*>(child);
            button && button->getPosition().y == kHudY && chance(60)) {
            const engine::Point p = button->getPosition();
            tap(p);
            return "HUD button at " + at(p);
        }
    return tapAnywhere();
}

std::string Player::purchase(GameScene* game) {
    // A purchase needs a panel that has come to rest at the origin with no action running, and no
    // dialog above it. Otherwise the ledger would book a pack that the tap might not buy.
    BuyDotLayer* panel = harness_->find<BuyDotLayer>(game);
    // The not-enough-dots dialog takes every touch while it is up.
    if (!panel || panel->getPosition() != engine::Point{0, 0} ||
        panel->numberOfRunningActions() > 0 || harness_->find<DotNotEnoughDialogLayer>())
        return tapButton();
    KdTiledButton* buy = buyButtonOf(panel);
    if (!buy)
        return tapButton();
    // Booked before the tap, while the panel still stands as the player saw it. The ledger decides
    // by its own balance whether the pack is affordable; the tap is made either way.
    ledger_->boughtOnPanel(panel);
    // Goes straight to the harness, as the tap method of this class would refuse this very point.
    harness_->tap(panel->convertToWorldSpace(buy->getPosition()));
    return "buy on the panel of kind " + std::to_string(panelKind(panel));
}

std::string Player::carryOn(GameScene* game) {
    engine::Node* button = game->getChildByTag(GameScene::kResumeButtonTag);
    // With a purchase panel up, its done button takes precedence over the resume button.
    if (BuyDotLayer* panel = harness_->find<BuyDotLayer>(game))
        for (engine::Node* child : panel->getChildren())
            if (dynamic_cast<KdTiledButton*>(child) && child->getPosition().y == kDoneButtonY)
                button = child;
    // No button, or one not yet within reach, such as on a panel still sliding in: a chain is
    // tried on the paused board.
    if (!button || !isOnScreen(centreOf(button)) || hitsBuyButton(centreOf(button)))
        return chain(game);
    // The tap may take the button off the stage.
    const engine::Point p = centreOf(button);
    tap(p);
    return "resume or done at " + at(p);
}

// Gathers every button a finger could reach and draws one evenly. Buy buttons are left out here,
// so that the draw is not wasted on a tap that would be withheld.
std::string Player::tapButton() {
    std::vector<KdAbstractButton*> buttons;
    for (KdAbstractButton* button : harness_->findAll<KdAbstractButton>())
        if (isShown(button) && isOnScreen(centreOf(button)) && !hitsBuyButton(centreOf(button)))
            buttons.push_back(button);
    if (buttons.empty())
        return tapAnywhere();
    const engine::Point p = centreOf(buttons[std::size_t(pick(int(buttons.size())))]);
    tap(p);
    return "button at " + at(p);
}

std::string Player::tapAnywhere() {
    const engine::Point p = anywhere();
    tap(p);
    return "tap at " + at(p);
}

std::string Player::editNickname() {
    TextFieldTTFAction* editor = harness_->find<TextFieldTTFAction>();
    if (!editor)
        return tapAnywhere();
    tap(centreOf(editor));
    harness_->frame();
    // Usually 0 to 3 deletions, in 30 of 100 cases 0 to 29, which can go on after a short name is
    // already empty.
    const int deletions = pick(chance(30) ? 30 : 4);
    for (int i = 0; i < deletions; ++i)
        harness_->deleteBackward();
    const char* text = kTexts[std::size_t(pick(int(kTexts.size())))];
    harness_->type(text);
    return "nickname: " + std::to_string(deletions) + " deleted, typed \"" + text + "\"";
}

std::string Player::awardDots() {
    const int dots = 1 + pick(3000);
    // Handed over through the ledger, which keeps the pending sum equal to what the host offers.
    ledger_->award(*harness_, dots);
    return "the host awards " + std::to_string(dots) + " dots";
}

// Uses the roll playGesture has drawn, still spread over 0 to 99: 35 swipes, 25 buttons, and 10
// each for the back key, taps, drags and waits.
std::string Player::onHighScores(int roll) {
    if (roll < 35)
        return swipe();
    if (roll < 60)
        return tapButton();
    if (roll < 70) {
        harness_->pressBack();
        return "back key";
    }
    if (roll < 80)
        return tapAnywhere();
    if (roll < 90)
        return randomDrag();
    return wait();
}

std::string Player::openHighScores() {
    // No screen of the game leads there; the soak opens it over the home menu, flying in or out
    // or at rest, the way a hand-over does, or through a fade as the screens change.
    const bool fades = chance(50);
    engine::Scene* scores = HighScoreScene::scene();
    // The fade lasts 0.3 s, or 18 frames at 60 a second. With the 0 to 15 frames that often follow
    // a gesture, the next one falls within the fade.
    engine::Director::instance().replaceScene(
        fades ? engine::TransitionFade::create(kHighScoresFadeSeconds, scores) : scores);
    return fades ? "high scores through a fade" : "high scores at once";
}

std::string Player::swipe() {
    // Across at one height, often far enough to switch the list and sometimes back again.
    const float y = float(pick(960));
    // Starts between 100 and 539, then makes one to four moves of up to 160 either way; y stays
    // the same throughout.
    std::vector<engine::Point> points{{float(100 + pick(440)), y}};
    const int steps = 1 + pick(4);
    for (int i = 0; i < steps; ++i)
        points.push_back({std::clamp(points.back().x + float(pick(321) - 160), 0.0f, 639.0f), y});
    harness_->drag(points);
    return "swipe from " + at(points.front()) + " in " + std::to_string(steps) + " steps";
}

// Looks once per gesture and counts a screen that differs from the last one seen. Holding a
// reference to that one keeps its address from being reused by a new screen, which would then go
// uncounted. Leaving clears it.
void Player::countHighScoreVisit() {
    HighScoreScene* scores = harness_->find<HighScoreScene>();
    if (scores && scores != lastHighScores_.get())
        ++highScoreVisits_;
    lastHighScores_ = scores;
}

std::string Player::wait() {
    // One wait in ten runs 600 to 1799 frames, about 10 to 30 seconds of play; the others run 6 to
    // 245, up to about 4 seconds.
    const int frames = chance(10) ? 600 + pick(1200) : 6 + pick(240);
    for (int i = 0; i < frames; ++i)
        harness_->frame();
    return "waited " + std::to_string(float(frames) * kFrame) + " s";
}

// Games and high-score visits are counted by the player itself across games, so they need nothing
// from the ledger.
std::string Player::tally() const {
    return std::to_string(gamesStarted_) + " games, " + std::to_string(highScoreVisits_) +
           " high-score visits, " + std::to_string(roundsEnded_ + ledger_->roundsEnded()) +
           " rounds ended, " + std::to_string(purchases_ + ledger_->purchases()) +
           " packs bought, " + std::to_string(collections_ + ledger_->collections()) +
           " awards collected";
}

std::string Player::describe() {
    return Invariants::describe(*harness_) + "\n" + ledger_->describe();
}

} // namespace soak
