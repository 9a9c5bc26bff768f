#pragma once

#include "engine/base/Listener.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Sprite;

// An entry of a Menu: it calls its target's operation, with itself as sender, when activated.
class MenuItem : public Node {
public:
    template <class T> void setTarget(T* target, void (T::*operation)(Ref*)) {
        listener_ = Listener<Ref*>(target, operation);
    }
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The item's own rectangle in its parent's space.
    Rect rect() const { return boundingBox(); }

protected:
    MenuItem() { setAnchorPoint({0.5f, 0.5f}); }

private:
    Listener<Ref*> listener_;
    bool selected_ = false;
    bool enabled_ = true;
};

// A menu item drawn as one picture, another while a finger is on it.
class MenuItemImage : public MenuItem {
public:
    // Null when the normal picture cannot be had; a missing selected picture reuses the normal.
    template <class T>
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 T* target, void (T::*operation)(Ref*)) {
        MenuItemImage* item = create(normalImage, selectedImage);
        if (item)
            item->setTarget(target, operation);
        return item;
    }
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage);

    void selected() override;
    void unselected() override;
    Sprite* getNormalImage() const { return normal_; }
    Sprite* getSelectedImage() const { return selectedImage_; }

private:
    MenuItemImage() = default;
    void show(bool selected);

    Sprite* normal_ = nullptr;
    Sprite* selectedImage_ = nullptr;
};

} // namespace engine
