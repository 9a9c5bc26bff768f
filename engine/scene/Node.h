#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Listener.h"
#include "engine/base/Ref.h"

#include <limits>
#include <vector>

namespace engine {

class Action;
class Touch;

namespace platform {
class Renderer;
}

// What a node needs to draw itself: the renderer and the design-to-frame stretch.
struct RenderContext {
    platform::Renderer* renderer = nullptr;
    AffineTransform designToFrame;
};

// A node of the scene graph. Position is the anchor point's place in the parent, y grows
// upwards, rotation is in degrees clockwise; children draw in z-order, then in insertion order.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;
    static constexpr unsigned int kRepeatForever = std::numeric_limits<unsigned int>::max();

    static Node* create();
    ~Node() override;
    virtual bool init() { return true; }

    // Placement.
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }
    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return anchor_; }
    Point getAnchorPointInPoints() const;
    // When set, the position places the lower-left corner instead of the anchor (layers, scenes).
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale);
    // The x scale; meaningful as "the scale" when both are equal.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    // Look.
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }

    // Identity and order.
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    int getZOrder() const { return zOrder_; }

    // Children. A parent retains its children.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // The first child, in drawing order, with this tag.
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // Removes the child; with cleanup its actions and timers stop too.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void reorderChild(Node* child, int zOrder);

    // Life on the stage. Screens build in onEnter and tear down in onExit.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops this node's actions and timers, and its children's.
    virtual void cleanup();

    // Actions. A running action retains this node.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // Timers: `operation` of this node (or of a subclass) every `interval` seconds (0 = every
    // frame), `repeat` + 1 times after an initial `delay`. Scheduling again updates the interval.
    template <class T> void schedule(void (T::*operation)(float), float interval = 0) {
        schedule(operation, interval, kRepeatForever, 0);
    }
    template <class T>
    void schedule(void (T::*operation)(float), float interval, unsigned int repeat, float delay) {
        scheduleTimer(Listener<float>(static_cast<T*>(this), operation), interval, repeat, delay);
    }
    template <class T> void scheduleOnce(void (T::*operation)(float), float delay) {
        schedule(operation, 0, 0, delay);
    }
    template <class T> void unschedule(void (T::*operation)(float)) {
        unscheduleTimer(Listener<float>(static_cast<T*>(this), operation));
    }
    template <class T> bool isScheduled(void (T::*operation)(float)) const {
        return isTimerScheduled(
            Listener<float>(static_cast<T*>(const_cast<Node*>(this)), operation));
    }
    void unscheduleAllSelectors();
    // Freezes or thaws this node's timers and actions (a node off the stage is frozen).
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Transforms.
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverted(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    Point convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle after position, anchor, scale and rotation, in the parent's space.
    Rect boundingBox() const;

    // Drawing: visit walks the tree, draw paints this node alone (nothing for a plain node).
    virtual void visit(const RenderContext& context, const AffineTransform& parentToWorld);
    virtual void draw(const RenderContext& context, const AffineTransform& nodeToWorld);

protected:
    Node() = default;

private:
    void scheduleTimer(const Listener<float>& callback, float interval, unsigned int repeat,
                       float delay);
    void unscheduleTimer(const Listener<float>& callback);
    bool isTimerScheduled(const Listener<float>& callback) const;
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, bool cleanup);
    void markTransformDirty() { transformDirty_ = true; }

    Point position_;
    Point anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_ = colors::kWhite;
    int tag_ = kInvalidTag;
    int zOrder_ = 0;
    bool running_ = false;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;
};

} // namespace engine
