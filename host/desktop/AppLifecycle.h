#pragma once

#include "Classes/app/HandOverScreen.h"

#include <memory>

class GameApplication;

// The window's life as the game's application object hears it. The first time the drawing
// surface is ready the frame size is set and the one application is made and launched; when
// the surface is ready again (the render device was lost and rebuilt) every cached texture is
// reloaded instead and the game goes on where it was.
class AppLifecycle {
public:
    // The splash screen hands over to `handOver`.
    explicit AppLifecycle(HandOverScreen handOver = HandOverScreen::Home);
    ~AppLifecycle();
    AppLifecycle(const AppLifecycle&) = delete;
    AppLifecycle& operator=(const AppLifecycle&) = delete;

    void surfaceReady(int width, int height);
    // The frame size and both scale factors follow; the director tells whatever depends on the
    // frame's shape (the dots on screen make themselves round again).
    void surfaceResized(int width, int height);
    // Minimised: the background event, once.
    void minimised();
    // Restored after being minimised: the foreground event, once.
    void restored();

    bool isLaunched() const { return application_ != nullptr; }
    bool isInBackground() const { return background_; }

private:
    HandOverScreen handOver_;
    std::unique_ptr<GameApplication> application_;
    bool background_ = false;
};
