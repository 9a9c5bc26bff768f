/*
 * Shows a modal notice with two buttons, both of which close it. Touch handling is set up in init,
 * while the dimmer, message and buttons are built on entering the stage. The layer claims whatever
 * touch reaches it, so the buttons work only because their priority puts them ahead of it.
 */
#include "Classes/economy/DotNotEnoughDialogLayer.h"

#include "Classes/kit/KdTiledButton.h"
#include "Classes/kit/ResourceUtil.h"
#include "Classes/services/CrossUtil.h"
#include "engine/base/Autoreleased.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"

namespace {

template <class T> void addButton(T* dialog, const char* image, float x, void (T::*callback)()) {
    KdTiledButton* button = KdTiledButton::create(ResourceUtil::getTexureFromCache(image), false,
                                                  true, DotNotEnoughDialogLayer::kButtonPriority);
    // A button without a picture is left out, and the rest of the dialog still appears.
    if (!button)
        return;
    button->setPosition(x, 395);
    button->setOnClickListener(dialog, callback);
    dialog->addChild(button);
}

} // namespace

DotNotEnoughDialogLayer* DotNotEnoughDialogLayer::create() {
    return engine::autoreleased(new DotNotEnoughDialogLayer(), &DotNotEnoughDialogLayer::init);
}

bool DotNotEnoughDialogLayer::init() {
    if (!engine::Layer::init())
        return false;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void DotNotEnoughDialogLayer::onEnter() {
    engine::Layer::onEnter();
    // The children are built on every entry, so make a new dialog for each showing instead of
    // adding an old one again.
    createComponent();
}

bool DotNotEnoughDialogLayer::onTouchBegan(engine::Touch* /*touch*/) {
    return true;
}

void DotNotEnoughDialogLayer::createComponent() {
    createDialogBg();
    createGetMoreButton();
    createCancelButton();
}

void DotNotEnoughDialogLayer::createDialogBg() {
    // Added first so that it lies beneath the message and buttons; an alpha of 200 out of 255
    // leaves the screen behind faintly visible.
    addChild(engine::ColorLayer::create({0, 0, 0, 200}));
    if (engine::Sprite* message = engine::Sprite::createWithTexture(
            ResourceUtil::getTexureFromCache("ic_dot_not_enough.png"))) {
        message->setPosition(320, 490);
        addChild(message);
    }
}

void DotNotEnoughDialogLayer::createGetMoreButton() {
    addButton(this, "ic_get_more.png", 240, &DotNotEnoughDialogLayer::getMoreButtonCallback);
}

void DotNotEnoughDialogLayer::createCancelButton() {
    addButton(this, "ic_cancel.png", 400, &DotNotEnoughDialogLayer::cancelButtonCallback);
}

void DotNotEnoughDialogLayer::getMoreButtonCallback() {
    CrossUtil::showAndroidAppList();
    // Removal comes last because it may release the dialog, after which no member may be used.
    removeFromParentAndCleanup(true);
}

void DotNotEnoughDialogLayer::cancelButtonCallback() {
    removeFromParentAndCleanup(true);
}
