#pragma once

#include "Classes/screens/HighScoreScene.h"
#include "bench/soak/Invariants.h"
#include "bench/soak/Ledger.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "tests/support/GameHarness.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

class GameAreaLayer;

// Plays the whole game from the splash on, one gesture at a time, each made up from the seed and
// what the screen shows. When the game ends (the back key on the home menu) a new game starts on
// a fresh engine and a fresh database.
namespace soak {

class Player {
public:
    explicit Player(std::uint32_t seed);

    // Plays one gesture and lets some frames run (none, to act on during animations); then ""
    // when every invariant holds, else what broke. `played` tells what the gesture was.
    std::string playGesture(std::string& played);
    std::string describe();
    // Rounds ended, packs bought and awards collected over every game so far.
    std::string tally() const;

private:
    void startGame();
    int pick(int below);
    bool chance(int percent);
    engine::Point anywhere();

    // The gestures; each returns what it did.
    std::string chain(GameScene* game);
    std::string randomDrag();
    std::string cancelledDrag(GameScene* game);
    std::string secondFinger(GameScene* game);
    std::string tapProp();
    std::string tapDot(GameScene* game);
    std::string pauseRound(GameScene* game);
    std::string purchase(GameScene* game);
    // The resume button of the pause panel, or the done button of the purchase panel.
    std::string carryOn(GameScene* game);
    std::string tapButton();
    std::string tapAnywhere();
    std::string editNickname();
    std::string awardDots();
    std::string wait();
    // On the high-score screen: swipes, its buttons, the back key, taps, drags, waits.
    std::string onHighScores(int roll);
    // The high-score screen put on the stage over the home menu.
    std::string openHighScores();
    std::string swipe();
    // Counts a high-score screen on the stage that the last gesture did not end on.
    void countHighScoreVisit();

    // A chain of one colour through neighbouring cells, from the board's state; empty when the
    // walk from a random cell found no neighbour of its colour.
    std::vector<engine::Point> findChain(const GameAreaLayer* board);
    // A tap, unless it would land on the buy button of a purchase panel (bought only through
    // `purchase`, so that the ledger knows of it).
    void tap(const engine::Point& p);
    bool hitsBuyButton(const engine::Point& p) const;
    bool hitsBuyButton(const std::vector<engine::Point>& points) const;

    std::mt19937 random_;
    std::unique_ptr<testing_support::GameHarness> harness_;
    std::unique_ptr<Ledger> ledger_;
    Invariants invariants_;
    int gamesStarted_ = 0;
    // The tallies of the games before the running one.
    int roundsEnded_ = 0;
    int purchases_ = 0;
    int collections_ = 0;
    int highScoreVisits_ = 0;
    engine::RefPtr<HighScoreScene> lastHighScores_;
};

} // namespace soak
