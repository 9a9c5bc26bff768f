#pragma once

#include "Classes/round/GameMode.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/game/board/BoardMaps.h"
#include "tests/support/GameHarness.h"

#include <string>
#include <vector>

class GameScene;
class KdTiledButton;

namespace engine {
class Label;
}

namespace round_testing {

using board_testing::Cell;
using board_testing::ColorMap;

// Every cell of one colour, so that any two neighbours make a chain.
inline const ColorMap kOneColor = {"000000", "000000", "000000", "000000", "000000", "000000"};

// A play screen on the stage as the first screen leaves it: every picture the splash loads in
// the texture cache, the starter database in place, the board's colours scripted.
class RoundFixture {
public:
    explicit RoundFixture(int mode, const ColorMap& map = board_testing::kPlayground,
                          testing_support::GameHarness::Options options = {});

    // What the HUD shows.
    std::string timeText() const;
    std::string scoreText() const;
    engine::Label* timeLabel() const;
    engine::Label* scoreLabel() const;
    KdTiledButton* timeButton() const;
    KdTiledButton* scoreButton() const;
    KdTiledButton* pauseButton(int tag) const;

    // A drag through the cells' centres.
    void drag(const std::vector<Cell>& cells);
    // The same drag, then the dots' falls let run out.
    void chain(const std::vector<Cell>& cells);
    // A tap on the middle of a button.
    void tap(const KdTiledButton* button);
    // The time button tapped and the pause panel slid in.
    void pause();
    // A pause panel button tapped and its slide-out run to the end.
    void choose(int tag);
    // Played effects of that name ("ic_time_tick") so far.
    int effectCount(const std::string& name) const;
    // dot_count as the file holds it.
    int dotCountOnDisk() const;

    testing_support::GameHarness harness;
    board_testing::ScriptedColors scriptedColors;
    GameScene* game = nullptr;
};

} // namespace round_testing
