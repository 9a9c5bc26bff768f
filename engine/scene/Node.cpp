/*
 * Maintains a tree of retained children and carries stage entry, exit, cleanup and drawing down
 * through it. The child list is kept sorted by z-order at insertion, which lets drawing run
 * straight through it. Placement setters only mark the matrix stale; it is rebuilt when next asked
 * for. Actions and timers live in the director's shared managers, keyed by the node, and are
 * paused while it is off the stage.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/input/Touch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
Scheduler& scheduler() {
    return Director::instance().getScheduler();
}
ActionManager& actionManager() {
    return Director::instance().getActionManager();
}

// Keeps the children alive while a walk calls into them, so a callback may change the list.
std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children) {
    return {children.begin(), children.end()};
}
} // namespace

Node* Node::create() {
    return autoreleased(new Node(), &Node::init);
}

// Children are released without exit or cleanup calls. Clearing parent_ matters for a child that
// someone else still retains, which would otherwise point to a dead parent.
Node::~Node() {
    // A node dies only once nothing retains it, so no action of it is left; timers don't retain.
    scheduler().unscheduleAllForTarget(this);
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::setPosition(const Point& position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Point& anchor) {
    anchor_ = anchor;
    markTransformDirty();
}

// A 100 by 50 node with anchor (0.5, 0.5) gives (50, 25), before any scale or rotation.
Point Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    markTransformDirty();
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
    markTransformDirty();
}

void Node::setScaleX(float scale) {
    scaleX_ = scale;
    markTransformDirty();
}

void Node::setScaleY(float scale) {
    scaleY_ = scale;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::addChild(Node* child) {
    // Passing the child's own z-order lets a removed child come back at its former depth.
    addChild(child, child ? child->zOrder_ : 0, kInvalidTag);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, kInvalidTag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    // A child that still has a parent is left where it is; remove it there first to move it.
    if (!child || child->parent_ || child == this)
        return;
    child->retain();
    if (tag != kInvalidTag)
        child->tag_ = tag;
    child->parent_ = this;
    insertChild(child, zOrder);
    // Under a running parent the child catches up on both entry calls at once. Otherwise they come
    // when the parent enters.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// The list must already be sorted. With z-orders -1, 0, 0, 2, a new child of 0 goes to index 3,
// just before the 2.
void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    // After every child of the same or a lower z-order: equal z keeps insertion order.
    auto at = std::upper_bound(children_.begin(), children_.end(), zOrder,
                               [](int z, const Node* other) { return z < other->zOrder_; });
    children_.insert(at, child);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag)
            return child;
    // removeChildByTag hands this null on to removeChild, which ignores it.
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this)
        return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Kept alive until the end, so that its exit and cleanup run on a whole node.
    RefPtr<Node> keep(child);
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // A running action retains its node, so without cleanup the child can outlive its removal. Its
    // paused actions and timers then resume when it next enters the stage.
    if (cleanup)
        child->cleanup();
    // The callbacks above may have removed the child already. Searching afresh avoids a stale
    // iterator and a second release.
    auto at = std::find(children_.begin(), children_.end(), child);
    if (at != children_.end()) {
        children_.erase(at);
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The parent check in removeChild skips children that an earlier child's callback has already
    // removed.
    for (const RefPtr<Node>& child : snapshot(children_))
        removeChild(child.get(), cleanup);
}

// The parent may hold the last reference, so the node can be gone when this returns.
void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_)
        parent_->removeChild(this, cleanup);
}

// The child keeps its reference and stays on the stage. It lands after others of equal z-order:
// with A and B both at 0, reordering A to 0 gives B, A.
void Node::reorderChild(Node* child, int zOrder) {
    auto at = std::find(children_.begin(), children_.end(), child);
    if (at == children_.end())
        return;
    children_.erase(at);
    insertChild(child, zOrder);
}

void Node::onEnter() {
    // Set before the walk, so a child added by a callback enters through addChild. The checks
    // below pass over children that have left or have already entered that way.
    running_ = true;
    for (const RefPtr<Node>& child : snapshot(children_))
        if (child->parent_ == this && !child->running_)
            child->onEnter();
    resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
    for (const RefPtr<Node>& child : snapshot(children_))
        if (child->parent_ == this)
            child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    for (const RefPtr<Node>& child : snapshot(children_))
        if (child->parent_ == this)
            child->onExitTransitionDidStart();
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Lowered before the children exit, so a child added by one of their callbacks is not entered.
    running_ = false;
    for (const RefPtr<Node>& child : snapshot(children_))
        if (child->parent_ == this && child->running_)
            child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (const RefPtr<Node>& child : snapshot(children_))
        child->cleanup();
}

Action* Node::runAction(Action* action) {
    // Off the stage the action is added paused, and onEnter sets it going.
    if (action)
        actionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager().getActionByTag(tag, this);
}

std::size_t Node::numberOfRunningActions() const {
    return actionManager().numberOfRunningActionsInTarget(this);
}

void Node::scheduleTimer(const Listener<float>& callback, float interval, unsigned int repeat,
                         float delay) {
    // As with actions, a timer made off the stage waits for onEnter.
    scheduler().schedule(this, callback, interval, repeat, delay, !running_);
}

void Node::unscheduleTimer(const Listener<float>& callback) {
    scheduler().unschedule(this, callback);
}

bool Node::isTimerScheduled(const Listener<float>& callback) const {
    return scheduler().isScheduled(this, callback);
}

void Node::unscheduleAllSelectors() {
    scheduler().unscheduleAllForTarget(this);
}

void Node::pauseSchedulerAndActions() {
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
}

// The matrix is relative to the parent, so moving an ancestor does not make it stale. Any new
// setter for a value used here must call markTransformDirty, or the old matrix stays in use.
AffineTransform Node::nodeToParentTransform() const {
    if (!transformDirty_)
        return transform_;
    const Point anchorInPoints = getAnchorPointInPoints();
    float x = position_.x;
    float y = position_.y;
    // Cancels the anchor offset subtracted below, which at scale 1 and no rotation leaves the
    // lower-left corner exactly at the position. Scaling and turning still happen about the
    // anchor.
    if (ignoreAnchor_) {
        x += anchorInPoints.x;
        y += anchorInPoints.y;
    }
    // Clockwise degrees: a positive rotation turns the node clockwise on screen.
    const double radians = -double(rotation_) * std::numbers::pi / 180.0;
    const float c = float(std::cos(radians));
    const float s = float(std::sin(radians));
    // At 90 degrees c is 0 and s is -1, so at scale 1 the point (1, 0) maps to (0, -1): right
    // turns to down.
    const float a = c * scaleX_, b = s * scaleX_, cc = -s * scaleY_, d = c * scaleY_;
    // Scale and rotate about the anchor point, then place the anchor at the position.
    x -= a * anchorInPoints.x + cc * anchorInPoints.y;
    y -= b * anchorInPoints.x + d * anchorInPoints.y;
    // A 100 by 50 node with a centred anchor, scale 2 and position (200, 100) has its corner at x
    // = 200 - 2 * 50 = 100 and y = 100 - 2 * 25 = 50.
    transform_ = {a, b, cc, d, x, y};
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each step applies the inner matrix first and the ancestor's after it. The world result is
    // not cached, so the cost grows with depth.
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->nodeToParentTransform().after(t);
    return t;
}

Point Node::convertToNodeSpace(const Point& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Point Node::convertToWorldSpace(const Point& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

void Node::visit(const RenderContext& context, const AffineTransform& parentToWorld) {
    // Returning here hides the whole subtree, though the children's own flags stay unchanged.
    if (!visible_)
        return;
    const AffineTransform toWorld = parentToWorld.after(nodeToParentTransform());
    std::size_t i = 0;
    // Negative z-orders draw behind this node, zero and above in front. No snapshot is taken, so
    // drawing must not add or remove children.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i)
        children_[i]->visit(context, toWorld);
    draw(context, toWorld);
    for (; i < children_.size(); ++i)
        children_[i]->visit(context, toWorld);
}

void Node::draw(const RenderContext&, const AffineTransform&) {}

} // namespace engine
