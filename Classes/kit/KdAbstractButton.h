#pragma once

#include "engine/base/Autoreleased.h"
#include "engine/base/Listener.h"
#include "engine/base/Ref.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <vector>

namespace engine {
class Texture;
class Touch;
} // namespace engine

// A sprite that takes its own touches: it listens to the touch dispatcher while it is on the
// stage (swallowing what it claims), decides whether a touch is a press, and reports a completed
// press to its owner. Its look is one image cut into equal frames, row by row from the top-left.
// Touches are tested against the bounding box in the parent's space.
class KdAbstractButton : public engine::Sprite, public engine::TouchDelegate {
public:
    // The owner's operation to call on a click, in one of three shapes. The shapes share one
    // target: registering with another target drops what was registered with the old one.
    template <class T> void setOnClickListener(T* target, void (T::*operation)()) {
        adoptListenerTarget(target);
        clickListener = engine::Listener<>(target, operation);
    }
    template <class T> void setOnClickListener(T* target, void (T::*operation)(KdAbstractButton*)) {
        adoptListenerTarget(target);
        senderClickListener = engine::Listener<KdAbstractButton*>(target, operation);
    }
    // Kept for owners that want it; no kind of button calls this shape.
    template <class T>
    void setOnClickListener(T* target, void (T::*operation)(KdAbstractButton*, void*)) {
        adoptListenerTarget(target);
        senderDataClickListener = engine::Listener<KdAbstractButton*, void*>(target, operation);
    }

    // Loads the image through the texture cache and cuts it as initTiled(texture) does.
    void initTiled(const char* fileName);
    // Cuts the texture into columnCount × rowCount frames (nothing without a texture).
    void initTiled(engine::Texture* texture);

    // The base press rules: a press starts on a visible button with none in progress, ends
    // without a click when the finger leaves the box or jumps more than 15 points in one step,
    // and clicks when the finger lifts inside.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // Shows frame `index`; an index outside the frames is logged and ignored.
    virtual void setCurrentFrameIndex(int index);
    // What a completed press does.
    virtual void clicked() = 0;
    // Delivers the click to the owner's listeners.
    virtual void clickedCallback() = 0;
    // Ends the press in progress, so that a new one can start.
    virtual void enableClickAction();

    void onEnter() override;
    void onExit() override;

protected:
    explicit KdAbstractButton(int priority) : touchPriority(priority) {}

    // Shows frame 0 and autoreleases the button, or deletes it and answers null without frames.
    template <class B> static B* finishCreate(B* button) {
        return engine::autoreleased(button, [](B& b) {
            return !b.frames.empty() && b.initWithSpriteFrame(b.frames[0].get());
        });
    }
    // Whether the touch is inside the bounding box, in the parent's space.
    bool containsTouch(const engine::Touch* touch) const;
    // Ends the press, then calls the no-argument listener and after it the sender listener.
    void notifyClickListeners();

    const int touchPriority;
    int columnCount = 1;
    int rowCount = 1;
    // Only the tiled button reads it.
    bool isClickable = false;
    bool isLegalDown = false;
    engine::Listener<> clickListener;
    engine::Listener<KdAbstractButton*> senderClickListener;
    engine::Listener<KdAbstractButton*, void*> senderDataClickListener;
    // Not retained: the owner outlives the button.
    void* listenerTarget = nullptr;
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames;

private:
    // An operation bound to another object must never be called on this one.
    void adoptListenerTarget(void* target);
};
