#pragma once

#include "engine/scene/Layer.h"

#include <vector>

namespace engine {

class MenuItem;

// Image items that a tap activates: the item under the finger is selected while it stays
// there and activated when the finger lifts on it. Takes touches at priority −128, swallowing.
class Menu : public Layer {
public:
    static constexpr int kHandlerPriority = -128;

    static Menu* create(const std::vector<MenuItem*>& items);
    template <class... I> static Menu* create(I*... items) {
        return create(std::vector<MenuItem*>{items...});
    }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

private:
    Menu() = default;
    MenuItem* itemForTouch(const Touch* touch) const;
    void releaseSelected();

    MenuItem* selected_ = nullptr;
};

} // namespace engine
