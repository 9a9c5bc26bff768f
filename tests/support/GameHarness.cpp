#include "tests/support/GameHarness.h"

#include "Classes/app/DesignSize.h"
#include "Classes/app/GameServices.h"

namespace testing_support {

namespace {
Harness::Options inTheGamesDesign(Harness::Options options) {
    options.designWidth = kDesignSize.width;
    options.designHeight = kDesignSize.height;
    return options;
}
} // namespace

GameHarness::GameHarness(const Options& options) : Harness(inTheGamesDesign(options)) {}

GameHarness::~GameHarness() {
    // The screens leave the stage first and close what they opened on their way out.
    endEngine();
    resetGameServices();
}

} // namespace testing_support
