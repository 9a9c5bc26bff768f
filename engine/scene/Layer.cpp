/*
 * Ties a node's touch and key registrations to its time on the stage. The setters record what is
 * wanted and call the dispatchers only while the layer runs. For a layer that is not running,
 * onEnter does the registering later, and onExit undoes it.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

namespace {
TouchDispatcher& touches() {
    return Director::instance().getTouchDispatcher();
}
KeypadDispatcher& keypad() {
    return Director::instance().getKeypadDispatcher();
}
} // namespace

Layer* Layer::create() {
    return autoreleased(new Layer(), &Layer::init);
}

bool Layer::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    // A repeated call stops here, so the delegate is not added twice.
    if (touchEnabled_ == enabled)
        return;
    touchEnabled_ = enabled;
    if (!isRunning())
        return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        touches().removeDelegate(this);
}

void Layer::registerWithTouchDispatcher() {
    // Priority and swallow flag are read at this point; a later change waits for the next
    // registration.
    touches().addTargetedDelegate(this, touchPriority_, swallowsTouches_);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled)
        return;
    keypadEnabled_ = enabled;
    if (!isRunning())
        return;
    if (enabled)
        keypad().addDelegate(this);
    else
        keypad().removeDelegate(this);
}

void Layer::onEnter() {
    // Done before Node::onEnter, so this layer registers ahead of any layers among its children.
    if (touchEnabled_)
        registerWithTouchDispatcher();
    if (keypadEnabled_)
        keypad().addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_)
        touches().removeDelegate(this);
    if (keypadEnabled_)
        keypad().removeDelegate(this);
    Node::onExit();
}

} // namespace engine
