/*
 * Shows a modal shop panel over a dimmed screen. Entering the stage adds the dimmer and the panel,
 * then hangs a menu with three sale entries and a close entry on the panel. A sale entry plays a
 * click sound and writes a log line; the close entry removes the dialog.
 */
#include "Classes/economy/ShopDialog.h"

#include "Classes/kit/KdLog.h"
#include "Classes/services/AudioUtil.h"
#include "engine/base/Autoreleased.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

namespace {

// Puts the dimmer behind the panel, which is added at order 0.
constexpr int kDimmerZOrder = -100;

engine::MenuItemImage* item(const char* normal, const char* pressed, float x, float y,
                            ShopDialog* dialog, void (ShopDialog::*clicked)(engine::Ref*)) {
    engine::MenuItemImage* entry = engine::MenuItemImage::create(normal, pressed, dialog, clicked);
    if (entry) {
        // With the anchor at the corner, x and y give the entry's lower left corner, not its
        // center.
        entry->setAnchorPoint({0, 0});
        entry->setPosition(x, y);
    }
    return entry;
}

void saleClicked(const char* operation) {
    AudioUtil::shareAudioUtil()->playEffect("audio/ic_button.mp3");
    KdLog("%s     %s", "ShopDialog", operation);
}

} // namespace

ShopDialog* ShopDialog::create(bool flag) {
    return engine::autoreleased(new ShopDialog(flag), &ShopDialog::init);
}

bool ShopDialog::init() {
    if (!engine::Layer::init())
        return false;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void ShopDialog::onEnter() {
    engine::Layer::onEnter();
    // The dimmer and panel are added on each entry, so a dialog that is shown again would gain a
    // second set.
    addChild(engine::ColorLayer::create({0, 0, 0, 128}), kDimmerZOrder);
    if (engine::Sprite* panel = engine::Sprite::create("shop_dialog_bg.png")) {
        panel->setPosition(320, 480);
        addChild(panel, 0, kPanelTag);
    }
    addItems();
}

bool ShopDialog::onTouchBegan(engine::Touch* /*touch*/) {
    // Claiming the touch, together with swallowing set in init, keeps it from whatever is served
    // after the dialog.
    return true;
}

void ShopDialog::addItems() {
    // The panel is found by its tag, so it must be added before this call; without it there is
    // nothing to hang the entries on.
    engine::Node* panel = getChildByTag(kPanelTag);
    if (!panel)
        return;
    std::vector<engine::MenuItem*> items;
    for (engine::MenuItemImage* entry :
         {item("buy.png", "buy_down.png", 28, 30, this, &ShopDialog::coinSaleBtn1Clicked),
          item("buy.png", "buy_down.png", 158, 30, this, &ShopDialog::coinSaleBtn2Clicked),
          item("buy.png", "buy_down.png", 282, 30, this, &ShopDialog::coinSaleBtn3Clicked),
          item("shop_close.png", "shop_close.png", 360, 280, this, &ShopDialog::closeBtnClicked)})
        if (entry)
            items.push_back(entry);
    engine::Menu* menu = engine::Menu::create(items);
    // The menu has to be served before the dialog, which would otherwise claim the touch first and
    // leave the entries dead.
    menu->setTouchPriority(kItemsPriority);
    // At (0, 0) the menu adds no offset, so the entries' coordinates count from the panel's own
    // origin.
    menu->setPosition(0, 0);
    panel->addChild(menu);
}

void ShopDialog::coinSaleBtn1Clicked(engine::Ref* /*sender*/) {
    saleClicked(" [coinSaleBtn1Clicked] ");
}

void ShopDialog::coinSaleBtn2Clicked(engine::Ref* /*sender*/) {
    saleClicked(" [coinSaleBtn2Clicked] ");
}

void ShopDialog::coinSaleBtn3Clicked(engine::Ref* /*sender*/) {
    saleClicked(" [coinSaleBtn3Clicked] ");
}

void ShopDialog::closeBtnClicked(engine::Ref* /*sender*/) {
    removeFromParentAndCleanup(true);
}
