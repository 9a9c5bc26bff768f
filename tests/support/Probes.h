#pragma once

#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// A node that says when it dies.
class DeathProbe : public engine::Node {
public:
    static DeathProbe* create(bool* died) {
        auto* node = new DeathProbe(died);
        node->autorelease();
        return node;
    }
    ~DeathProbe() override {
        if (died_)
            *died_ = true;
    }
    void tick(float) { ++ticks; }
    int ticks = 0;

private:
    explicit DeathProbe(bool* died) : died_(died) {}
    bool* died_;
};

// A touch delegate that writes what it receives into a shared journal ("name:began:1", ...)
// and answers the start of a touch as told; `onBegan` runs extra code inside the callback.
class TouchProbe : public engine::Layer {
public:
    static TouchProbe* create(std::string name, std::vector<std::string>* journal, bool claims) {
        auto* probe = new TouchProbe(std::move(name), journal, claims);
        probe->init();
        probe->autorelease();
        return probe;
    }

    bool onTouchBegan(engine::Touch* touch) override {
        note("began", touch);
        if (onBegan)
            onBegan();
        return claims_;
    }
    void onTouchMoved(engine::Touch* touch) override { note("moved", touch); }
    void onTouchEnded(engine::Touch* touch) override {
        note("ended", touch);
        if (onEnded)
            onEnded();
    }
    void onTouchCancelled(engine::Touch* touch) override { note("cancelled", touch); }

    std::function<void()> onBegan;
    std::function<void()> onEnded;

private:
    TouchProbe(std::string name, std::vector<std::string>* journal, bool claims)
        : name_(std::move(name)), journal_(journal), claims_(claims) {}
    void note(const char* what, engine::Touch* touch) {
        journal_->push_back(name_ + ":" + what + ":" + std::to_string(touch->getId()));
    }

    std::string name_;
    std::vector<std::string>* journal_;
    bool claims_;
};

} // namespace testing_support
