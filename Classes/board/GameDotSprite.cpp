#include "Classes/board/GameDotSprite.h"

#include "Classes/board/DotImages.h"
#include "Classes/board/DotStandIn.h"
#include "Classes/kit/KdLog.h"
#include "engine/actions/BasicActions.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/resources/TextureCache.h"

namespace {

// An absolute scale for the ring of style 0, but a factor on the corrected scale when the dot
// itself swells.
constexpr float kPulseScale = 1.4f;
constexpr float kRingPulseSeconds = 0.5f;
constexpr float kDotPulseHalfSeconds = 0.25f;
constexpr float kEliminateSeconds = 0.1f;
constexpr float kFallSeconds = 0.4f;
constexpr float kTargetRingScale = 0.75f;
constexpr float kTouchMargin = 20;
// The ring of a tool's target; the pulse's ring has no tag, so the two never mix up.
constexpr int kTargetRingTag = 1;
// One fall at a time: a new fall finds the running one by this tag.
constexpr int kFallActionTag = 1;

engine::Texture* cached(const char* name) {
    return name ? engine::TextureCache::instance().textureForKey(name) : nullptr;
}

// A dot whose picture the splash has not delivered loads it now; a picture that cannot be had at
// all (the cache logs it once) is stood in for by a plain disc of the dot's color, kept under the
// picture's own name, so that the board never keeps a hole. Null only for a color with no picture.
engine::Texture* loadedOrStandIn(int style, int colorType) {
    const char* name = DotImages::dotImage(style, colorType);
    if (!name)
        return nullptr;
    engine::TextureCache& cache = engine::TextureCache::instance();
    if (engine::Texture* loaded = cache.addImage(name))
        return loaded;
    // The disc is stored under the missing picture's name, so the next dot that needs this picture
    // finds it in the cache.
    return cache.addImage(name, DotStandIn::picture(style, colorType));
}

} // namespace

GameDotSprite* GameDotSprite::createDotSprite(int style, int colorType) {
    engine::Texture* texture = nullptr;
    // Styles count from 0 but the loaders from 1, so style 2 goes through loadStyle3DotTexture.
    // These calls only look in the cache; loading is left to the fallback below.
    switch (style) {
    case 1:
        texture = loadStyle2DotTexture(colorType);
        break;
    case 2:
        texture = loadStyle3DotTexture(colorType);
        break;
    case 3:
        texture = loadStyle4DotTexture(colorType);
        break;
    default:
        texture = loadStyle1DotTexture(colorType);
        break;
    }
    if (!texture)
        texture = loadedOrStandIn(style, colorType);
    GameDotSprite* dot = engine::autoreleased(
        new GameDotSprite(), [&](GameDotSprite& d) { return d.initWithTexture(texture); });
    if (!dot) {
        KdLog("%s     %s", "GameDotSprite", "[createDotSprite] the dot's picture is not loaded.");
        return nullptr;
    }
    dot->dotColorType = colorType;
    dot->colorStyle = style;
    dot->correctAspect();
    return dot;
}

engine::Texture* GameDotSprite::loadStyle1DotTexture(int colorType) {
    return cached(DotImages::dotImage(0, colorType));
}

engine::Texture* GameDotSprite::loadStyle2DotTexture(int colorType) {
    return cached(DotImages::dotImage(1, colorType));
}

engine::Texture* GameDotSprite::loadStyle3DotTexture(int colorType) {
    return cached(DotImages::dotImage(2, colorType));
}

engine::Texture* GameDotSprite::loadStyle4DotTexture(int colorType) {
    return cached(DotImages::dotImage(3, colorType));
}

engine::Texture* GameDotSprite::loadStyle1SelectedAnimationTexture(int colorType) {
    return cached(DotImages::selectedImage(colorType));
}

engine::Point GameDotSprite::aspectScale() {
    const engine::Director& director = engine::Director::instance();
    const float sx = director.getScaleX();
    const float sy = director.getScaleY();
    if (sy > sx)
        return {sy / sx, 1};
    return {1, sx / sy};
}

void GameDotSprite::correctAspect() {
    const engine::Point scale = aspectScale();
    setScaleX(scale.x);
    setScaleY(scale.y);
}

void GameDotSprite::onEnter() {
    engine::Sprite::onEnter();
    engine::Director::instance().getFrameSizeListeners().add(
        engine::Listener<>(this, &GameDotSprite::frameSizeChangedCallback));
    frameSizeChangedCallback();
}

void GameDotSprite::onExit() {
    // The target and method must match the pair added in onEnter, or the director would go on
    // calling a dot that has left the stage.
    engine::Director::instance().getFrameSizeListeners().remove(
        engine::Listener<>(this, &GameDotSprite::frameSizeChangedCallback));
    engine::Sprite::onExit();
}

void GameDotSprite::frameSizeChangedCallback() {
    // The state must already be kEliminated when the shrink starts, because playEliminateAnimation
    // does not set it; otherwise a frame change would reset the scale in mid-shrink.
    if (dotState != kEliminated)
        correctAspect();
}

void GameDotSprite::playSelectedAnimation() {
    if (colorStyle == 0) {
        engine::Sprite* ring =
            engine::Sprite::createWithTexture(loadStyle1SelectedAnimationTexture(dotColorType));
        if (!ring)
            return;
        // As a child of the dot, the ring is placed in the dot's own space, hence half the content
        // size, and it takes on the dot's aspect correction and movement.
        ring->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        ring->setScale(0);
        addChild(ring);
        ring->runAction(engine::Sequence::create(
            engine::ScaleTo::create(kRingPulseSeconds, kPulseScale),
            engine::CallFuncN::create(this,
                                      &GameDotSprite::selectedAnimationPlayFinishedCallback)));
        return;
    }
    // Relative to the aspect correction, so that the dot stays round and keeps its touch area.
    const engine::Point rest = aspectScale();
    // Both targets are absolute and come from aspectScale rather than the current scale, so a
    // repeated pulse does not build on a swollen size. With a rest scale of (1.25, 1) the dot
    // swells to (1.75, 1.4) and returns, 0.5 s in all, as long as the ring takes.
    runAction(engine::Sequence::create(
        engine::ScaleTo::create(kDotPulseHalfSeconds, rest.x * kPulseScale, rest.y * kPulseScale),
        engine::ScaleTo::create(kDotPulseHalfSeconds, rest.x, rest.y)));
}

void GameDotSprite::selectedAnimationPlayFinishedCallback(engine::Node* ring) {
    if (ring)
        ring->removeFromParentAndCleanup(true);
}

void GameDotSprite::playEliminateAnimation() {
    runAction(engine::Sequence::create(
        engine::ScaleTo::create(kEliminateSeconds, 0),
        engine::CallFunc::create(this, &GameDotSprite::eliminateAnimaitonCallback)));
}

void GameDotSprite::eliminateAnimaitonCallback() {
    removeFromParentAndCleanup(true);
}

void GameDotSprite::fallToRow(float y) {
    // The target keeps the x the dot has now, so it drops straight down.
    fall(engine::EaseBounceOut::create(engine::MoveTo::create(kFallSeconds, {getPositionX(), y})));
}

void GameDotSprite::fallToRowWithoutEaseAction(float y) {
    fall(engine::MoveTo::create(kFallSeconds, {getPositionX(), y}));
}

void GameDotSprite::fall(engine::ActionInterval* move) {
    // Stopping the old sequence also drops its closing callback, which would otherwise mark the
    // dot as resting while the new fall is still under way. This tag belongs to an action and the
    // target ring's to a child, so their equal values do not clash.
    stopActionByTag(kFallActionTag);
    dotState = kFalling;
    engine::Action* fallThenRest = engine::Sequence::create(
        move, engine::CallFunc::create(this, &GameDotSprite::fallCallback));
    fallThenRest->setTag(kFallActionTag);
    runAction(fallThenRest);
}

void GameDotSprite::fallCallback() {
    // A dot removed while it was still falling stays eliminated.
    if (dotState == kFalling)
        dotState = kResting;
}

// Unlike the pulse's ring, this one stays until dismissSelectedState takes it off by its tag.
// Nothing here looks for a ring already shown, so pair each call with a dismissal.
void GameDotSprite::showSelectedState() {
    engine::Sprite* ring =
        engine::Sprite::createWithTexture(loadStyle1SelectedAnimationTexture(dotColorType));
    if (!ring)
        return;
    ring->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    ring->setScale(kTargetRingScale);
    addChild(ring, 0, kTargetRingTag);
}

void GameDotSprite::dismissSelectedState() {
    removeChildByTag(kTargetRingTag, true);
}

engine::Rect GameDotSprite::touchBoundingBox() const {
    const engine::Size& size = getContentSize();
    // The margin is added in the dot's own space, before the transform. A picture 60 wide gives a
    // span from -20 to 80, which the dot's scale and position then carry into the parent's space.
    const engine::Rect enlarged(-kTouchMargin, -kTouchMargin, size.width + 2 * kTouchMargin,
                                size.height + 2 * kTouchMargin);
    return nodeToParentTransform().applyToRect(enlarged);
}

engine::Point GameDotSprite::getMidCoordinate() const {
    return {getPositionX() + getContentSize().width / 2,
            getPositionY() + getContentSize().height / 2};
}
