#include "tests/support/GameHarness.h"

#include "Classes/app/GameServices.h"

namespace testing_support {

GameHarness::~GameHarness() {
    // The screens leave the stage first and close what they opened on their way out.
    endEngine();
    resetGameServices();
}

} // namespace testing_support
