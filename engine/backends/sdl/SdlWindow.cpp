/*
 * Opens an SDL window with a renderer, presents its frames and can save one as a PNG. open makes
 * the window first, then the renderer on it, and wraps both in an SdlWindow only when both exist,
 * so the other methods can rely on non-null handles. The object owns both and destroys them in
 * reverse order.
 */
#include "engine/backends/sdl/SdlWindow.h"

#include "engine/backends/shared/PngFile.h"
#include "engine/backends/shared/SdlPixelFormat.h"
#include "engine/base/Log.h"

#include <SDL_image.h>

namespace engine::backends {

namespace {
SDL_Renderer* createRenderer(SDL_Window* window) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer)
        return renderer;
    // Logged before the second attempt, which could replace SDL's error text.
    log("window: no accelerated renderer (%s); drawing in software", SDL_GetError());
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

void setIcon(SDL_Window* window, const std::string& path) {
    if (path.empty())
        return;
    SDL_Surface* icon = IMG_Load(path.c_str());
    if (!icon) {
        log("window: no icon at %s (%s)", path.c_str(), IMG_GetError());
        return;
    }
    // SDL keeps its own copy of the icon's pixels, so the surface can be freed straight after.
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}
} // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const Settings& settings) {
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        log("window: cannot open (%s)", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = createRenderer(window);
    if (!renderer) {
        log("window: no renderer at all (%s)", SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // A missing icon is only logged; the window opens all the same.
    setIcon(window, settings.iconPath);
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), sdlRenderer_(renderer), renderer_(std::make_unique<SdlRenderer>(renderer)) {}

SdlWindow::~SdlWindow() {
    // Reset by hand because members are destroyed only after this body has run, when the SDL
    // renderer that renderer_ was built on would already be gone.
    renderer_.reset();
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_DestroyWindow(window_);
}

void SdlWindow::outputSize(int& width, int& height) const {
    // Falls back to the window's size when SDL cannot tell the output size; on high-DPI screens
    // that may be smaller.
    if (SDL_GetRendererOutputSize(sdlRenderer_, &width, &height) != 0)
        SDL_GetWindowSize(window_, &width, &height);
}

void SdlWindow::windowSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

const char* SdlWindow::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(sdlRenderer_, &info) == 0 ? info.name : "unknown";
}

platform::PixelFormat SdlWindow::opaquePixelFormat() const {
    SDL_RendererInfo info;
    // When SDL gives no renderer info the answer is Rgba32, as for a hardware renderer.
    if (SDL_GetRendererInfo(sdlRenderer_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
        return platform::PixelFormat::Rgba32;
    return opaquePixelFormatFor(SDL_GetWindowPixelFormat(window_));
}

void SdlWindow::present() {
    SDL_RenderPresent(sdlRenderer_);
}

bool SdlWindow::savePng(const std::string& path) {
    int width = 0;
    int height = 0;
    outputSize(width, height);
    // SDL may batch draws, so the queued ones are submitted before the pixels are read.
    SDL_RenderFlush(sdlRenderer_);
    // An opaque format: the saved picture is what the window showed, never see-through.
    SDL_Surface* frame =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    // The order matters: a null frame stops the chain before its pixels are touched, and a failed
    // read writes no file.
    bool saved = frame &&
                 SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_RGB888, frame->pixels,
                                      frame->pitch) == 0 &&
                 writePng(frame, path);
    if (!saved)
        log("window: cannot write the frame to %s (%s)", path.c_str(), SDL_GetError());
    // Reached on success and failure alike; SDL_FreeSurface accepts null.
    SDL_FreeSurface(frame);
    return saved;
}

} // namespace engine::backends
