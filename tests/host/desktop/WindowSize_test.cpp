#include "host/desktop/WindowSize.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowSize, TheLargestPortraitTwoByThreeThatFitsAtMostTheDesign) {
    struct Case {
        int usableWidth, usableHeight, width, height;
    };
    const Case cases[] = {
        {1366, 768, 512, 768},                // a landscape screen: its height decides
        {1280, 719, 478, 717},                // heights round down to a whole 2 : 3
        {3840, 2160, 640, 960},               // never larger than the design
        {500, 2000, 500, 750},                // a narrow screen: its width decides
        {501, 2000, 500, 750},  {0, 0, 2, 3}, // nothing usable still gives a window
    };
    for (const Case& c : cases) {
        const WindowSize size = WindowSize::largestPortraitFitting(c.usableWidth, c.usableHeight);
        EXPECT_EQ(size.width, c.width) << c.usableWidth << "x" << c.usableHeight;
        EXPECT_EQ(size.height, c.height) << c.usableWidth << "x" << c.usableHeight;
    }
}

} // namespace
