/*
 * Pins the edge cases of rectangles and the order in which transforms combine.
 */
#include "engine/base/Geometry.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Rect, EdgesCountAsInsideAndTouchingRectanglesIntersect) {
    const Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.containsPoint({10, 20}));
    // The far corner, 10 + 30 and 20 + 40, still counts as inside.
    EXPECT_TRUE(r.containsPoint({40, 60}));
    EXPECT_FALSE(r.containsPoint({40.01f, 60}));
    EXPECT_TRUE(r.intersectsRect(Rect(40, 60, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(41, 20, 5, 5)));
}

TEST(AffineTransform, InverseUndoesAndCompositionAppliesFirstThenSecond) {
    const AffineTransform scale = AffineTransform::scaling(2, 3);
    const AffineTransform move = AffineTransform::translation(5, -1);
    // Scaling comes first: (1, 1) becomes (2, 3), then moves to (7, 2). The other order would give
    // (12, 0).
    const AffineTransform both = move.after(scale);
    const Point p = both.apply({1, 1});
    EXPECT_FLOAT_EQ(p.x, 7);
    EXPECT_FLOAT_EQ(p.y, 2);
    const Point back = both.inverted().apply(p);
    EXPECT_FLOAT_EQ(back.x, 1);
    EXPECT_FLOAT_EQ(back.y, 1);
}
