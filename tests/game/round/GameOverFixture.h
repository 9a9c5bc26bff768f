#pragma once

#include "tests/game/round/RoundFixture.h"

#include <string>
#include <vector>

class GameOverLayer;

namespace engine {
class Label;
}

namespace round_testing {

// A round on a board of one colour that stays so, played to its end for real, with the score
// tables and the balance set up through a connection of the test's own.
class GameOverFixture : public RoundFixture {
public:
    explicit GameOverFixture(int mode, testing_support::GameHarness::Options options = {});

    // The score a round ends with when played by endRound: classic, one chain of `chainDots`
    // (none for 0); arcade, 29 chains of two and a last chain of three.
    static int plannedScore(int mode, int chainDots);
    // Plays the round to its end as plannedScore says, the clock or the moves run out.
    void endRound(int chainDots);

    // The mode's score table, best_score or arcade_best_score.
    static const char* tableOf(int mode);
    // The table holds exactly these scores, each with the player "Row<i>" (i from 0).
    void fillTable(const char* table, const std::vector<int>& scores) const;
    // Every row of the table as "score player", best first.
    std::vector<std::string> rowsOf(const char* table) const;
    void setDotCountOnDisk(int dots) const;

    // The end panel on the play screen; null while there is none.
    GameOverLayer* panel() const;
    // The panel's label standing at `p`; null when none does.
    engine::Label* panelLabel(const engine::Point& p) const;
    std::string panelText(const engine::Point& p) const;
    // The panel's buttons, found by their pictures.
    KdTiledButton* backButton() const;
    KdTiledButton* playAgainButton() const;
    // submitScore calls the host received, as "submitScore(0,120)".
    std::vector<std::string> submissions();
};

} // namespace round_testing
