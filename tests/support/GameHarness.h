#pragma once

#include "tests/support/FakeHostMethods.h"
#include "tests/support/Harness.h"

namespace testing_support {

// The harness for the game: the engine as Harness boots it, a fake host serving every host
// method, and at the end the game's shared services put back after the engine has ended.
class GameHarness : public Harness {
public:
    GameHarness() : GameHarness(Options{}) {}
    // The options' design size is always the game's.
    explicit GameHarness(const Options& options);
    ~GameHarness();

    // The host shell's static methods: all served and recorded until a test takes some away.
    FakeHostMethods& hostMethods() { return hostMethods_; }

private:
    FakeHostMethods hostMethods_;
};

} // namespace testing_support
