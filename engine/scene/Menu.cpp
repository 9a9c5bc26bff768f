/*
 * Follows a finger across the menu's items, keeping at most one of them selected. A touch is
 * claimed only if it begins on a usable item; moves then shift the selection, and lifting
 * activates what is selected. The selected item is retained for as long as selected_ points to it.
 */
#include "engine/scene/Menu.h"

#include "engine/base/Autoreleased.h"
#include "engine/input/Touch.h"
#include "engine/scene/MenuItem.h"

namespace engine {

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    auto* menu = autoreleased(new Menu(), &Menu::init);
    menu->setTouchPriority(kHandlerPriority);
    menu->setTouchEnabled(true);
    for (MenuItem* item : items)
        menu->addChild(item);
    return menu;
}

// Returns the first hit in child order, so where items overlap the one with the lower z-order
// wins.
MenuItem* Menu::itemForTouch(const Touch* touch) const {
    const Point local = convertTouchToNodeSpace(touch);
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // While an item is held, a second finger is refused.
    if (selected_)
        return false;
    // A menu inside a hidden panel is hidden too.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible())
            return false;
    selected_ = itemForTouch(touch);
    if (!selected_)
        return false;
    selected_->retain();
    selected_->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    MenuItem* under = itemForTouch(touch);
    // Covers staying on the same item and staying off them all, when both are null.
    if (under == selected_)
        return;
    if (selected_)
        selected_->unselected();
    releaseSelected();
    selected_ = under;
    if (selected_) {
        selected_->retain();
        selected_->selected();
    }
}

void Menu::onTouchEnded(Touch*) {
    if (!selected_)
        return;
    // The listener may remove the item or the whole menu. The local reference keeps the item
    // alive, and selected_ is cleared first, so an onExit during activation finds nothing to
    // unselect.
    RefPtr<MenuItem> item(selected_);
    releaseSelected();
    item->unselected();
    item->activate();
}

void Menu::onTouchCancelled(Touch*) {
    if (selected_)
        selected_->unselected();
    releaseSelected();
}

void Menu::onExit() {
    if (selected_)
        selected_->unselected();
    releaseSelected();
    Layer::onExit();
}

void Menu::releaseSelected() {
    if (selected_)
        selected_->release();
    selected_ = nullptr;
}

} // namespace engine
