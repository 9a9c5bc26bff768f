#pragma once

#include "engine/backends/shared/QueuedDraw.h"
#include "engine/backends/shared/StillBackdrop.h"
#include "engine/platform/Renderer.h"

#include <SDL.h>

#include <unordered_map>
#include <vector>

namespace engine::backends {

// Draws the frame through an SDL_Renderer it borrows (a window's or a software one). Quads go
// through SDL_RenderGeometry, so rotation and the exact-fit stretch are drawn as given. SDL's
// software renderer stretches a picture at several times the cost of copying it, so on an output
// larger than the design size by the same stretch across and down it draws the frame at the
// design size into a canvas and stretches that once, nearest pixel (as sharp as stretching each
// picture, and cheaper from 1.5 times up). On the software renderer it also keeps the pixels of
// the draws that did not change since the last frame composed in a backdrop (`StillBackdrop`),
// so that a frame in which only the dots move blends only the dots again.
class SdlRenderer : public platform::Renderer {
public:
    // `outputKeepsPixels`: what is drawn on the output stays there until drawn over (a surface
    // of the owner's own, not a window's buffers that the system may swap or lose).
    explicit SdlRenderer(SDL_Renderer* renderer, bool outputKeepsPixels = false);
    // Destroys the textures still alive; the SDL_Renderer itself stays with its owner.
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // 0 for an empty or malformed image, or when SDL refuses the texture (logged).
    platform::TextureId createTexture(const platform::Image& image) override;
    void destroyTexture(platform::TextureId texture) override;
    void setTextureSmooth(platform::TextureId texture, bool smooth) override;

    void setDesignSize(const Size& design) override;
    // Reads the output size that frame coordinates are flipped against. The frame is cleared to
    // `clear` before its first draw, unless that draw is an opaque picture covering the frame.
    void beginFrame(Color4B clear) override;
    // Unknown texture ids draw nothing. An opaque picture drawn at full opacity is copied, not
    // blended: the same pixels for less work. Draws reach SDL when the frame ends.
    void drawTexture(platform::TextureId texture, const Rect& source, const Size& quad,
                     const AffineTransform& toFrame, Color4B tint) override;
    void fillRect(const Size& quad, const AffineTransform& toFrame, Color4B color) override;
    // Draws the frame (over the backdrop where it holds the unchanged draws), clears a frame
    // nothing was drawn in and stretches the canvas over the output. Presenting belongs to the
    // window that owns the SDL_Renderer.
    void endFrame() override;

    SDL_Renderer* sdlRenderer() const { return renderer_; }
    std::size_t liveTextureCount() const { return textures_.size(); }
    // How many draws of the last frame came from the backdrop instead of being drawn again.
    std::size_t drawsFromBackdrop() const { return drawsFromBackdrop_; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool opaque = false;
    };

    // The canvas when this frame is drawn into one, else null (drawn straight to the output).
    SDL_Texture* frameCanvas();
    // Drops the backdrops made at another size than the drawing area's: their pixels belong to it.
    void fitBackdrops();
    // The plan's backdrop at the drawing area's size, made when first needed; null when it
    // cannot be made.
    SDL_Texture* backdropTexture(std::size_t backdrop);
    // Brings the drawing area back to the plan's backdrop: where the last frame drew over a
    // backdrop on the same target and where that one differs from this one, else all of it.
    void restoreBackdrop(const StillBackdrop::Plan& plan, SDL_Texture* backdrop);
    // Copies the backdrop's pixels in `area` to the same place.
    void copyBackdrop(SDL_Texture* backdrop, const SDL_Rect& area);
    // Remembers which backdrop the drawing area shows now and where this frame drew over it.
    void noteShown(const StillBackdrop::Plan& plan);
    // Draws the queued draws that `fromBackdrop` marks as `marked`, in their order.
    void drawQueued(const std::vector<bool>& fromBackdrop, bool marked);
    // The frame's draws straight, or the backdrop copied and the rest over it.
    void drawFrame();
    // The quad's corners in SDL's coordinates (origin top-left), in the order
    // bottom-left, bottom-right, top-right, top-left of the quad.
    void cornersOnDevice(const Size& quad, const AffineTransform& toFrame, SDL_Vertex* out) const;
    void drawQuad(SDL_Texture* texture, SDL_BlendMode blendMode, const SDL_Vertex* corners);
    // The clear the frame still owes, done before a draw that does not paint over all of it.
    void clearUnlessCovered(bool coversFrame);
    // True when the quad's corners enclose the whole drawing area, upright.
    bool coversOutput(const SDL_Vertex* corners) const;
    // True when the quad lies on the device as an upright rectangle turned a quarter turn.
    static bool isQuarterTurnedRect(const SDL_Vertex* corners);

    SDL_Renderer* renderer_;
    bool software_ = false;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    int designWidth_ = 0;
    int designHeight_ = 0;
    // What this frame is drawn into: the output, or the canvas at the design size.
    SDL_Texture* canvas_ = nullptr;
    bool drawingOnCanvas_ = false;
    int drawWidth_ = 0;
    int drawHeight_ = 0;
    bool clearPending_ = false;
    Color4B clear_;
    platform::TextureId nextId_ = 1;
    std::unordered_map<platform::TextureId, Entry> textures_;
    std::vector<QueuedDraw> queued_;
    struct Backdrop {
        SDL_Texture* texture = nullptr;
        // SDL could not make it at this size (logged once).
        bool refused = false;
    };
    Backdrop backdrops_[StillBackdrop::kBackdrops];
    // The size the backdrops belong to.
    int backdropWidth_ = 0;
    int backdropHeight_ = 0;
    StillBackdrop still_;
    bool outputKeepsPixels_ = false;
    // What the drawing area holds since the last frame: the backdrop's pixels, copied onto that
    // target at that size, but where that frame's own draws went.
    struct Shown {
        bool backdrop = false;
        std::size_t from = 0;
        SDL_Texture* target = nullptr;
        int width = 0;
        int height = 0;
        std::vector<SDL_Rect> drawnOver;
    };
    Shown shown_;
    std::size_t drawsFromBackdrop_ = 0;
};

} // namespace engine::backends
