#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/IMEDispatcher.h"
#include "engine/scene/Layer.h"

// A layer that watches one node for the soft keyboard: a tap (a finger lifted within 5 units of
// where it came down) tells the layer whether it landed on the node's touch area, and a keyboard
// about to cover the node lifts every child of the layer above it. Nothing brings them down
// again when the keyboard goes. It sees every touch without taking any from others.
class KeyboardNotificationLayer : public engine::Layer, public engine::IMEDelegate {
public:
    bool init() override;

    // A tap landed on the touch area (true) or elsewhere (false).
    virtual void onClickTrackNode(bool clicked) = 0;
    void keyboardWillShow(engine::KeyboardNotificationInfo& info) override;
    // Where a tap counts as one on the node, in the layer's coordinates.
    virtual engine::Rect getTouchRect() = 0;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

protected:
    KeyboardNotificationLayer() = default;

    // Not retained: a child of this layer.
    engine::Node* trackNode = nullptr;
    engine::Point touchBeginPoint;
};
