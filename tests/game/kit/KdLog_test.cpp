/*
 * Checks the line KdLog writes to the log: the formatted arguments behind a fixed prefix, and what
 * is left of a message too long for its buffer.
 */
#include "Classes/kit/KdLog.h"

#include "engine/platform/Runtime.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

using testing_support::LogCapture;

TEST(KdLog, FormatsWithPrintfRulesBehindTheFixedPrefix) {
    engine::Runtime engine; // the log belongs to the engine
    LogCapture log;
    KdLog("%s     %s", "GameAreaLayer", "[ccTouchCancelled]");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "HueChain: GameAreaLayer     [ccTouchCancelled]");
}

TEST(KdLog, CutsAMessageLongerThanItsBufferInsteadOfOverflowing) {
    engine::Runtime engine; // the log belongs to the engine
    LogCapture log;
    const std::string huge(40000, 'x');
    KdLog("%s", huge.c_str());
    ASSERT_EQ(log.lines().size(), 1u);
    // The limit applies to the message alone: 16383 of the 40000 characters are kept, and the
    // prefix comes on top.
    EXPECT_EQ(log.lines()[0], "HueChain: " + std::string(16383, 'x'));
}
