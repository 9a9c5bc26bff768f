#pragma once

#include "Classes/board/GameAreaLayer.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

#include <string>

class GameScene;

namespace testing_support {
class GameHarness;
}

// What must hold after every gesture, with every finger up: one screen running, no fade that never
// ends, no stale panel
// on the play screen, the board's 36 dots each on a cell of their own (and on its centre once
// settled), the round's score never negative and only growing within a round, the seconds or
// moves left in their range.
namespace soak {

class Invariants {
public:
    // "" when all hold, else what broke.
    std::string check(testing_support::GameHarness& harness);
    // The play screen running now (not while a transition runs); null when none.
    static GameScene* playScreen(testing_support::GameHarness& harness);
    static std::string describe(testing_support::GameHarness& harness);

private:
    std::string checkRound(testing_support::GameHarness& harness, GameScene* game);
    // A fade on the stage ends within a couple of seconds.
    std::string checkFade(testing_support::GameHarness& harness);

    // The board of the last round seen, held so that a new round's board is never taken for it
    // (a restart makes a new board), and its score then.
    engine::RefPtr<GameAreaLayer> board_;
    int score_ = 0;
    // The fade on the stage at the last check, and the frame it was first seen in.
    engine::RefPtr<engine::Scene> fade_;
    unsigned long fadeSince_ = 0;
};

} // namespace soak
