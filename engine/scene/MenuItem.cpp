/*
 * Fires an item's listener and swaps between its two pictures. The pictures are children of the
 * item, so the tree owns and draws them while the item holds plain pointers and toggles
 * visibility.
 */
#include "engine/scene/MenuItem.h"

#include "engine/base/Autoreleased.h"
#include "engine/scene/Sprite.h"

namespace engine {

void MenuItem::activate() {
    // Checked again here, since an item can be disabled between press and release.
    if (enabled_)
        listener_(this);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage,
                                     const std::string& selectedImage) {
    Sprite* normal = Sprite::create(normalImage);
    if (!normal)
        return nullptr;
    Sprite* selected = Sprite::create(selectedImage);
    auto* item = autoreleased(new MenuItemImage());
    item->setContentSize(normal->getContentSize());
    item->normal_ = normal;
    // Puts the picture's lower-left corner on the item's origin, so it fills the content size.
    normal->setAnchorPoint({0, 0});
    item->addChild(normal);
    if (selected) {
        item->selectedImage_ = selected;
        selected->setAnchorPoint({0, 0});
        item->addChild(selected);
    }
    item->show(false);
    return item;
}

void MenuItemImage::selected() {
    MenuItem::selected();
    show(true);
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    show(false);
}

void MenuItemImage::show(bool selected) {
    const bool hasSelected = selectedImage_ != nullptr;
    // Without a selected picture, show(true) gives !true || !false, which is true, so the normal
    // one stays.
    normal_->setVisible(!selected || !hasSelected);
    if (hasSelected)
        selectedImage_->setVisible(selected);
}

} // namespace engine
