#pragma once

#include "Classes/kit/KdTiledSprite.h"
#include "engine/base/Listener.h"

#include <vector>

namespace engine {
class ActionInterval;
class SpriteFrame;
} // namespace engine

// A tiled sprite that plays its frames as an animation and tells a listener how it goes:
// 0 an animation has started, 1 a single run has ended, 2 a looping one has finished a loop.
class KdAnimateSprite : public KdTiledSprite {
public:
    KdAnimateSprite(float frameWidth, float frameHeight, int columnCount, int rowCount);

    // Cuts every frame from the current texture; needs the texture, and comes before animate.
    void initAnimationFrame();
    // The owner's operation to call with this sprite and a state; not retained.
    template <class T>
    void setAnimationStateChangeListener(T* target, void (T::*operation)(KdAnimateSprite*, int)) {
        stateChangeListener = engine::Listener<KdAnimateSprite*, int>(target, operation);
    }

    // Plays every frame once, `delay` seconds each (forever, in loops, with `loop`).
    void animate(float delay);
    void animate(float delay, bool loop);
    // The same with the four frames at frameIndexes[0..3], in that order; an index outside the
    // frames is logged and nothing plays.
    void animate(const int* frameIndexes, float delay);
    void animate(const int* frameIndexes, float delay, bool loop);

    // Report states 1 and 2; nothing without a listener.
    virtual void animateFinishCallback();
    virtual void animateFinishPerLoopCallback();

    // Stops this sprite's animation (and any other action of its own); other nodes play on.
    void stopAnimation();

private:
    void play(const std::vector<engine::SpriteFrame*>& shown, float delay, bool loop);
    void notify(int state);

    engine::Listener<KdAnimateSprite*, int> stateChangeListener;
};
