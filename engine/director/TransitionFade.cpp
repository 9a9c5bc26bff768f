#include "engine/director/TransitionFade.h"

#include "engine/actions/BasicActions.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/scene/ColorLayer.h"

namespace engine {

TransitionFade::TransitionFade(float duration, Scene* in, Scene* out)
    : duration_(duration), in_(in), out_(out) {}

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    if (!scene)
        return nullptr;
    // Asked for while another fade runs, it fades out of the scene that one brings on: the
    // director ends the running fade as this one comes on.
    Scene* out = Director::instance().getRunningScene();
    if (auto* running = dynamic_cast<TransitionFade*>(out))
        out = running->getInScene();
    return autoreleased(new TransitionFade(duration, scene, out), &TransitionFade::init);
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    Director::instance().getTouchDispatcher().setDispatchEvents(false);
    // The in and out scenes are not children: this scene walks them itself, one at a time.
    in_->onEnter();
    curtain_ = ColorLayer::create({0, 0, 0, 0});
    addChild(curtain_);
    const float half = duration_ / 2;
    curtain_->runAction(Sequence::create(
        FadeIn::create(half), CallFunc::create(this, &TransitionFade::showIncoming),
        FadeOut::create(half), CallFunc::create(this, &TransitionFade::finish)));
}

void TransitionFade::showIncoming() {
    showingIncoming_ = true;
}

void TransitionFade::finish() {
    showingIncoming_ = true;
    Director::instance().replaceScene(in_.get());
}

void TransitionFade::onExit() {
    Scene::onExit();
    Director::instance().getTouchDispatcher().setDispatchEvents(true);
    if (out_) {
        out_->onExitTransitionDidStart();
        out_->onExit();
    }
    in_->onEnterTransitionDidFinish();
}

void TransitionFade::cleanup() {
    Scene::cleanup();
    if (out_)
        out_->cleanup();
}

void TransitionFade::visit(const RenderContext& context, const AffineTransform& parentToWorld) {
    Scene* shown = showingIncoming_ ? in_.get() : out_.get();
    if (shown)
        shown->visit(context, parentToWorld);
    Scene::visit(context, parentToWorld);
}

} // namespace engine
