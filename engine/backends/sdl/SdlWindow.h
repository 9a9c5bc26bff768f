#pragma once

#include "engine/backends/shared/SdlRenderer.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace engine::backends {

// A desktop window and the renderer that draws into it: hardware-accelerated where the machine
// has it, SDL's software renderer otherwise.
class SdlWindow {
public:
    struct Settings {
        std::string title;
        // In pixels; the host chooses both.
        int width = 0;
        int height = 0;
        // A picture file for the window's icon; none when empty or unreadable (logged).
        std::string iconPath;
    };

    // The window on screen, resizable; null (logged) when neither renderer can be made.
    static std::unique_ptr<SdlWindow> open(const Settings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    Uint32 id() const { return SDL_GetWindowID(window_); }
    // For what SDL places over the window, such as message boxes.
    SDL_Window* handle() const { return window_; }
    platform::Renderer& renderer() { return *renderer_; }
    // The drawable size in pixels: the frame size.
    void outputSize(int& width, int& height) const;
    // The size in the coordinates of mouse events (smaller than the output on high-DPI screens).
    void windowSize(int& width, int& height) const;
    // The renderer SDL chose ("opengl", "software", ...).
    const char* rendererName() const;
    // The layout opaque pictures are drawn fastest from: the window's own for the software
    // renderer; RGBA for a hardware one, whose shaders read the fourth byte as alpha.
    platform::PixelFormat opaquePixelFormat() const;

    void present();
    // Writes the frame drawn so far (before present) as an opaque PNG; false (logged) on failure.
    bool savePng(const std::string& path);

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer);

    SDL_Window* window_;
    SDL_Renderer* sdlRenderer_;
    std::unique_ptr<SdlRenderer> renderer_;
};

} // namespace engine::backends
