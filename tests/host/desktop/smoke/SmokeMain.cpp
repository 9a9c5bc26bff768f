// The smoke tests' program: GoogleTest's own arguments, and --window to run the program in a real
// window (under Xvfb) instead of headless.
#include "tests/host/desktop/smoke/SmokeTest.h"

#include <gtest/gtest.h>

#include <string>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i)
        SmokeTest::inWindow = SmokeTest::inWindow || std::string(argv[i]) == "--window";
    return RUN_ALL_TESTS();
}
