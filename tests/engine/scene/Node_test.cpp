/*
 * Checks node geometry and child order against results worked out by hand. Nodes are built with a
 * size, anchor and position, then scaled, turned or nested, and their boxes and converted points
 * are compared within a small tolerance. Each test creates its harness before any node.
 */
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Rotation goes through floating-point sines and cosines, so exact equality would fail on
// rounding.
void expectPoint(const Point& actual, const Point& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

void expectRect(const Rect& actual, const Rect& expected) {
    expectPoint(actual.origin, expected.origin);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

Node* node(Size size, Point anchor, Point position) {
    Node* n = Node::create();
    n->setContentSize(size);
    n->setAnchorPoint(anchor);
    n->setPosition(position);
    return n;
}

} // namespace

TEST(NodeGeometry, BoundingBoxFollowsAnchorScaleAndRotation) {
    testing_support::Harness h;
    Node* centred = node({44, 44}, {0.5f, 0.5f}, {79, 252});
    // The anchor point sits at the position: 79 - 0.5 * 44 = 57 and 252 - 0.5 * 44 = 230.
    expectRect(centred->boundingBox(), Rect(57, 230, 44, 44));

    centred->setScaleX(1.5f);
    // Scaling spreads from the anchor: 44 * 1.5 = 66 wide, starting at 79 - 33 = 46.
    expectRect(centred->boundingBox(), Rect(46, 230, 66, 44));

    // A segment anchored at its left middle, turned 90° clockwise, hangs down from its anchor.
    Node* segment = node({96, 10}, {0, 0.5f}, {100, 100});
    segment->setRotation(90);
    expectRect(segment->boundingBox(), Rect(95, 4, 10, 96));
}

TEST(NodeGeometry, ConvertToNodeSpaceInvertsTheWholeChain) {
    testing_support::Harness h;
    Node* parent = node({200, 100}, {0.5f, 0.5f}, {320, 480});
    parent->setScale(2);
    parent->setRotation(90);
    Node* child = node({10, 10}, {0, 0}, {20, 30});
    parent->addChild(child);

    // Traced through: (25, 35) in the parent, (-75, -15) from its centre, (-150, -30) scaled,
    // (-30, 150) turned, so (290, 630) in the world.
    const Point world = child->convertToWorldSpace({5, 5});
    expectPoint(child->convertToNodeSpace(world), {5, 5});
    // The parent's corner (0, 0) sits at centre - (100, 50) before the turn; scaled by 2 and
    // turned clockwise, its local x axis points down the screen.
    expectPoint(parent->convertToWorldSpace({0, 0}), {320 - 100, 480 + 200});
    expectPoint(parent->convertToWorldSpace({1, 0}), {320 - 100, 480 + 198});
}

TEST(NodeGeometry, ChildrenDrawByZOrderThenInsertionAndTagsFindTheFirst) {
    testing_support::Harness h;
    Node* root = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    root->addChild(a, 1, 7);
    root->addChild(b, -1, 7);
    root->addChild(c, 1, 9);
    ASSERT_EQ(root->getChildren(), (std::vector<Node*>{b, a, c}));
    // Both a and b carry tag 7; b wins by coming first in drawing order, although a was added
    // earlier.
    EXPECT_EQ(root->getChildByTag(7), b);
    root->reorderChild(b, 2);
    EXPECT_EQ(root->getChildren(), (std::vector<Node*>{a, c, b}));
}
