#pragma once

namespace engine {

// The one object through which the engine hands control to the game. The game derives from it
// (privately, as the engine only ever calls it through sharedApplication()); the host shell
// reports the three life-cycle events through it.
class Application {
public:
    // The one application of the engine's runtime; null until it is constructed and after it is
    // gone. An application lives within one runtime.
    static Application* sharedApplication();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Launching has finished: the game configures the director and runs its first scene.
    // Returns false when the game could not start.
    virtual bool applicationDidFinishLaunching() = 0;
    // The app has gone to the background.
    virtual void applicationDidEnterBackground() = 0;
    // The app is about to come back to the foreground.
    virtual void applicationWillEnterForeground() = 0;

    // Starts the game: reports the end of launching. Returns its answer.
    bool run();

protected:
    // Registers this object as the shared application; a second one while the first lives
    // replaces nothing and is never called.
    Application();
    virtual ~Application();
};

} // namespace engine
