#pragma once

#include "engine/scene/Scene.h"

namespace engine {

class ColorLayer;

// Fades the running scene to black in half the duration, then the new scene in from black.
// The new scene enters the stage at the start, the old one leaves it at the end; no touch
// reaches the game in between.
class TransitionFade : public Scene {
public:
    static TransitionFade* create(float duration, Scene* scene);

    Scene* getInScene() const { return in_.get(); }
    Scene* getOutScene() const { return out_.get(); }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(const RenderContext& context, const AffineTransform& parentToWorld) override;

private:
    TransitionFade(float duration, Scene* in, Scene* out);
    void showIncoming();
    void finish();

    float duration_;
    RefPtr<Scene> in_;
    RefPtr<Scene> out_;
    ColorLayer* curtain_ = nullptr;
    bool showingIncoming_ = false;
};

} // namespace engine
