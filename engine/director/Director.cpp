#include "engine/director/Director.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/director/TransitionFade.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Runtime.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

Director& Director::instance() {
    return *Runtime::current().director_;
}

Director::~Director() {
    touches_.removeAllDelegates();
    keypad_.removeAllDelegates();
}

void Director::setFrameSize(float width, float height) {
    if (width <= 0 || height <= 0 || frameSize_ == Size(width, height))
        return;
    frameSize_ = {width, height};
    frameSizeListeners_.notify();
}

void Director::setDesignResolutionSize(float width, float height) {
    if (width > 0 && height > 0)
        designSize_ = {width, height};
}

AffineTransform Director::designToFrame() const {
    return AffineTransform::scaling(getScaleX(), getScaleY());
}

Point Director::convertFromWindow(const Point& windowPixels) const {
    return {windowPixels.x / getScaleX(), (frameSize_.height - windowPixels.y) / getScaleY()};
}

void Director::runWithScene(Scene* scene) {
    if (!scene || running_)
        return;
    running_ = scene;
    running_->onEnter();
    running_->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene)
        return;
    if (!running_) {
        runWithScene(scene);
        return;
    }
    next_ = scene;
}

void Director::stopAnimation() {
    animating_ = false;
}

void Director::startAnimation() {
    if (!animating_)
        nextStepIsInterval_ = true;
    animating_ = true;
}

void Director::end() {
    purgePending_ = true;
}

void Director::mainLoop(double secondsSinceLastFrame) {
    if (purgePending_) {
        purge();
        return;
    }
    if (!animating_ || ended_)
        return;
    double dt = nextStepIsInterval_ ? interval_ : secondsSinceLastFrame;
    nextStepIsInterval_ = false;
    dt = std::clamp(dt, 0.0, kLongestStep);
    lastDt_ = float(dt);
    // A completion that changes the scene ends the deliveries: the leaving scene gets no more
    // this frame, and the next scene's first frame is this one.
    const TextureCache::StopDelivery sceneChanges = [this] { return isSceneChangePending(); };
    if (waitsForTextureLoads_)
        TextureCache::instance().waitForPendingLoads(sceneChanges);
    else
        TextureCache::instance().deliverCompletedLoads(sceneChanges);
    scheduler_.update(lastDt_);
    if (next_)
        setNextScene();
    drawSceneIfChanged();
    ++frames_;
    AutoreleasePool::instance().drain();
}

void Director::drawScene() {
    needsRedraw_ = true;
    drawSceneIfChanged();
}

void Director::drawSceneIfChanged() {
    frameDrawn_ = false;
    platform::Renderer* renderer = platform::current().renderer;
    if (!renderer)
        return;
    // Every node's looks reach the frame through its draws, so comparing them misses no change.
    FrameDrawList frame(*renderer);
    frame.beginFrame({0, 0, 0, 255});
    if (running_)
        running_->visit({&frame, designToFrame()}, AffineTransform::identity());
    frame.endFrame();
    if (!needsRedraw_ && shown_ && *shown_ == frame)
        return;
    renderer->setDesignSize(designSize_);
    frame.replay();
    shown_ = std::move(frame);
    needsRedraw_ = false;
    frameDrawn_ = true;
}

double Director::secondsUntilDue() const {
    if (needsRedraw_ || next_ || purgePending_ || TextureCache::instance().pendingLoadCount() > 0)
        return 0;
    return scheduler_.secondsUntilDue();
}

bool Director::isStill() const {
    return !needsRedraw_ && !next_ && !purgePending_ && scheduler_.isIdle() &&
           TextureCache::instance().pendingLoadCount() == 0;
}

void Director::setNextScene() {
    RefPtr<Scene> old = running_;
    RefPtr<Scene> incoming = next_;
    next_.reset();
    auto* oldFade = dynamic_cast<TransitionFade*>(old.get());
    const bool newIsTransition = dynamic_cast<TransitionFade*>(incoming.get()) != nullptr;
    // The scene a running fade has already brought on the stage.
    const RefPtr<Scene> broughtOn = oldFade ? oldFade->getInScene() : nullptr;
    running_ = incoming;
    if (broughtOn && broughtOn.get() == incoming.get()) {
        // The fade has ended on its new scene, which is on the stage already.
        takeOffStage(old.get());
        return;
    }
    // A fade keeps the scene it fades out of on the stage until it ends. A scene asked for while
    // a fade runs ends that fade at once; the scene it brought on is the next fade's old scene
    // (TransitionFade::create), or leaves too for a plain scene.
    if (oldFade || (old && !newIsTransition))
        takeOffStage(old.get());
    if (broughtOn && !newIsTransition)
        takeOffStage(broughtOn.get());
    running_->onEnter();
    running_->onEnterTransitionDidFinish();
}

void Director::purge() {
    purgePending_ = false;
    ended_ = true;
    animating_ = false;
    leaveStage();
    AutoreleasePool::instance().drain();
    if (platform::HostServices* host = platform::current().host)
        host->requestQuit();
}

void Director::leaveStage() {
    RefPtr<Scene> leaving = std::move(running_);
    next_.reset();
    if (leaving && leaving->isRunning())
        takeOffStage(leaving.get());
    // A scene that came on or was asked for while the last one left (a fade's new scene may ask
    // for its follower) goes too, now, while the scheduler its nodes unregister from is there.
    RefPtr<Scene> follower = std::move(running_);
    next_.reset();
    if (follower && follower->isRunning())
        takeOffStage(follower.get());
}

void Director::takeOffStage(Scene* scene) {
    scene->onExitTransitionDidStart();
    scene->onExit();
    scene->cleanup();
}

} // namespace engine
