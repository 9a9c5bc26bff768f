#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/ListenerList.h"
#include "engine/base/Ref.h"
#include "engine/director/FrameDrawList.h"
#include "engine/director/Scheduler.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"

#include <optional>

namespace engine {

class Scene;

// Runs the game: one scene at a time, one frame per call of mainLoop. The design area, which the
// application sets, is stretched over the whole frame in both directions. Until the host gives
// the frame size and the application the design size, both are 1 × 1.
class Director {
public:
    static Director& instance();
    // Lets go of the delegates still registered; what they release may ask for the director.
    ~Director();

    // The window's size in pixels; the scale factors follow. A change is told at once to the
    // frame-size listeners.
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    // Nodes whose looks depend on the frame's shape; each removes itself before it goes.
    ListenerList<>& getFrameSizeListeners() { return frameSizeListeners_; }
    void setDesignResolutionSize(float width, float height);
    // The design size, in design units.
    const Size& getWinSize() const { return designSize_; }
    float getScaleX() const { return frameSize_.width / designSize_.width; }
    float getScaleY() const { return frameSize_.height / designSize_.height; }
    // Design units to frame pixels (origin lower-left, y up).
    AffineTransform designToFrame() const;
    // A point on the window (pixels from the top-left corner) in design units.
    Point convertFromWindow(const Point& windowPixels) const;

    void runWithScene(Scene* scene);
    // The scene changes at the end of the current frame (a transition scene fades into it).
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }
    bool isSceneChangePending() const { return bool(next_); }

    // Stops and restarts the frame loop. The time spent stopped is never one step.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    // Each frame first waits for the background texture loads queued before it and delivers
    // them all, so that what a frame shows does not hang on the machine's decode speed (a replay
    // with fixed steps lands on the same screens every run). Off: a frame delivers the loads
    // that happen to be done. Either way a completion that changes the scene is the frame's
    // last; the loads after it are delivered from the next frame on.
    void setWaitsForTextureLoads(bool waits) { waitsForTextureLoads_ = waits; }
    void setDisplayStats(bool show) { displayStats_ = show; }
    bool isDisplayStats() const { return displayStats_; }
    // Ends the game: the running scene leaves the stage and the host is asked to quit.
    void end();
    // end() has been called and the next frame takes the running scene off the stage: the last
    // moment the game is there to be looked at.
    bool isEnding() const { return purgePending_; }
    bool hasEnded() const { return ended_; }

    // One frame: completed texture loads (or all those queued, when waiting for them), timers and
    // actions for the frame's dt (one interval after a restart, at most 0.25 s otherwise), a
    // pending scene change, drawing, pool drain. A frame that would show exactly what the last one
    // drawn showed is not drawn.
    void mainLoop(double secondsSinceLastFrame);
    // Draws the running scene without advancing time, whether or not it changed.
    void drawScene();
    // Whether the last frame of mainLoop was drawn (a still one is not).
    bool wasFrameDrawn() const { return frameDrawn_; }
    // The next frame is drawn even if it shows what the last did: the window lost its pixels,
    // or a texture's filtering changed.
    void setNeedsRedraw() { needsRedraw_ = true; }
    // True when, until the next input, nothing can change what the frame shows: no timer or
    // action left, no texture load under way, no scene change waiting, no redraw owed.
    bool isStill() const;
    // How long the game may go without a frame before one has something to do: infinity when
    // still, until the soonest timer is due when nothing but timers is left, else 0.
    double secondsUntilDue() const;
    // The longest step one frame takes: a stalled machine never makes a timer's clock jump.
    static constexpr double kLongestStep = 0.25;
    unsigned long getTotalFrames() const { return frames_; }
    float getLastDeltaTime() const { return lastDt_; }

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return scheduler_.getActionManager(); }
    TouchDispatcher& getTouchDispatcher() { return touches_; }
    KeypadDispatcher& getKeypadDispatcher() { return keypad_; }

private:
    friend class Runtime;
    Director() = default;

    void setNextScene();
    void drawSceneIfChanged();
    void purge();
    // The running scene leaves the stage and no scene waits to replace it (the end of a run).
    void leaveStage();
    // The one way a scene goes: its exit, then its cleanup (actions and timers stopped).
    static void takeOffStage(Scene* scene);

    Size frameSize_{1, 1};
    Size designSize_{1, 1};
    ListenerList<> frameSizeListeners_;
    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    Scheduler scheduler_;
    TouchDispatcher touches_;
    KeypadDispatcher keypad_;
    double interval_ = 1.0 / 60;
    bool animating_ = true;
    bool nextStepIsInterval_ = true;
    bool displayStats_ = false;
    bool waitsForTextureLoads_ = false;
    bool ended_ = false;
    bool purgePending_ = false;
    unsigned long frames_ = 0;
    bool frameDrawn_ = false;
    bool needsRedraw_ = true;
    // The draws of the last frame drawn.
    std::optional<FrameDrawList> shown_;
    float lastDt_ = 0;
};

} // namespace engine
