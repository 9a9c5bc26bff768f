#pragma once

#include "engine/platform/Renderer.h"

#include <SDL.h>

#include <unordered_map>

namespace engine::backends {

// Draws the frame through an SDL_Renderer it borrows (a window's or a software one). Quads go
// through SDL_RenderGeometry, so rotation and the exact-fit stretch are drawn as given.
class SdlRenderer : public platform::Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    // Destroys the textures still alive; the SDL_Renderer itself stays with its owner.
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // 0 for an empty or malformed image, or when SDL refuses the texture (logged).
    platform::TextureId createTexture(const platform::Image& image) override;
    void destroyTexture(platform::TextureId texture) override;
    void setTextureSmooth(platform::TextureId texture, bool smooth) override;

    // Clears to `clear` and reads the output size that frame coordinates are flipped against.
    void beginFrame(Color4B clear) override;
    // Unknown texture ids draw nothing.
    void drawTexture(platform::TextureId texture, const Rect& source, const Size& quad,
                     const AffineTransform& toFrame, Color4B tint) override;
    void fillRect(const Size& quad, const AffineTransform& toFrame, Color4B color) override;
    // Presenting belongs to the window that owns the SDL_Renderer.
    void endFrame() override {}

    SDL_Renderer* sdlRenderer() const { return renderer_; }
    std::size_t liveTextureCount() const { return textures_.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // The quad's corners in SDL's coordinates (origin top-left), in the order
    // bottom-left, bottom-right, top-right, top-left of the quad.
    void cornersOnDevice(const Size& quad, const AffineTransform& toFrame, SDL_Vertex* out) const;
    void drawQuad(SDL_Texture* texture, const SDL_Vertex* corners);
    // True when the quad lies on the device as an upright rectangle turned a quarter turn.
    static bool isQuarterTurnedRect(const SDL_Vertex* corners);

    SDL_Renderer* renderer_;
    int outputHeight_ = 0;
    platform::TextureId nextId_ = 1;
    std::unordered_map<platform::TextureId, Entry> textures_;
};

} // namespace engine::backends
