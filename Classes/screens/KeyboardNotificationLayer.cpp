/*
 * Tells taps from drags by comparing where a finger lands with where it lifts, and passes just the
 * taps on to the subclass. Both the tap test and the keyboard lift do nothing until the subclass
 * has set trackNode.
 */
#include "Classes/screens/KeyboardNotificationLayer.h"

#include "engine/input/Touch.h"

#include <cstdlib>

namespace {
// A finger that travels farther than this, in whole units either way, made no tap.
constexpr int kTapSlop = 5;
} // namespace

bool KeyboardNotificationLayer::init() {
    if (!engine::Layer::init())
        return false;
    setTouchPriority(0);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

bool KeyboardNotificationLayer::onTouchBegan(engine::Touch* touch) {
    touchBeginPoint = touch->getLocation();
    return true;
}

void KeyboardNotificationLayer::onTouchEnded(engine::Touch* touch) {
    if (!trackNode)
        return;
    const engine::Point end = touch->getLocation();
    // The cast drops the fraction, so a travel of 5.9 units counts as 5 and is still a tap, while
    // 6 is not.
    const int dx = int(end.x - touchBeginPoint.x);
    const int dy = int(end.y - touchBeginPoint.y);
    if (std::abs(dx) > kTapSlop || std::abs(dy) > kTapSlop) {
        touchBeginPoint = {-1, -1};
        return;
    }
    onClickTrackNode(getTouchRect().containsPoint(convertTouchToNodeSpace(touch)));
}

void KeyboardNotificationLayer::keyboardWillShow(engine::KeyboardNotificationInfo& info) {
    if (!trackNode)
        return;
    // The node's own rectangle around its position, whatever its anchor or scale.
    const engine::Size size = trackNode->getContentSize();
    const engine::Point position = trackNode->getPosition();
    const engine::Rect nodeRect(position.x - size.width / 2, position.y - size.height / 2,
                                size.width, size.height);
    if (!nodeRect.intersectsRect(info.end))
        return;
    // Brings the node's lower edge level with the keyboard's top: with the top at 400 and the edge
    // at 300, the children rise by 100.
    const engine::Point lift(0, info.end.getMaxY() - nodeRect.getMinY());
    for (engine::Node* child : getChildren())
        child->setPosition(child->getPosition() + lift);
}
