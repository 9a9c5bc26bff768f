#include "engine/backends/shared/SdlRenderer.h"

#include "engine/backends/shared/SdlPixelFormat.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine::backends {

namespace {

// A picture of the frame's size that the renderer draws into and then copies whole: in the frame's
// own layout, copied without a blend.
SDL_Texture* createFrameTarget(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                            SDL_TEXTUREACCESS_TARGET, width, height);
    if (target)
        SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    return target;
}

// A frame of up to this many pixels (4 MB) stays in the processor's cache from the copy of its
// backdrop to the blends over it; 640 x 960 does, 1080 x 1920 does not.
constexpr long kFramePixelsKeptInCache = 1L << 20;

// A copy through SDL costs about as much in the call as in this many of its pixels.
constexpr long kPixelsWorthACopy = 1024;

long pixels(const SDL_Rect& area) {
    return long(area.w) * area.h;
}

// The areas, those near each other joined into one that holds both where that copies fewer
// pixels more than a call costs: at a small frame the dots of a row are copied in one.
std::vector<SDL_Rect> joinNearby(const std::vector<SDL_Rect>& areas) {
    std::vector<SDL_Rect> joined;
    for (const SDL_Rect& area : areas) {
        bool near = false;
        for (SDL_Rect& into : joined) {
            SDL_Rect both;
            SDL_UnionRect(&into, &area, &both);
            near = pixels(both) - pixels(into) - pixels(area) <= kPixelsWorthACopy;
            if (near) {
                into = both;
                break;
            }
        }
        if (!near)
            joined.push_back(area);
    }
    return joined;
}

SDL_Color sdlColor(Color4B c) {
    return {c.r, c.g, c.b, c.a};
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool outputKeepsPixels)
    : renderer_(renderer), outputKeepsPixels_(outputKeepsPixels) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
    drawWidth_ = outputWidth_;
    drawHeight_ = outputHeight_;
}

SdlRenderer::~SdlRenderer() {
    for (auto& entry : textures_)
        SDL_DestroyTexture(entry.second.texture);
    if (canvas_)
        SDL_DestroyTexture(canvas_);
    for (const Backdrop& backdrop : backdrops_)
        if (backdrop.texture)
            SDL_DestroyTexture(backdrop.texture);
}

platform::TextureId SdlRenderer::createTexture(const platform::Image& image) {
    if (image.empty() || image.pixels.size() < std::size_t(image.width) * image.height * 4)
        return 0;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, sdlPixelFormat(image.format),
                                             SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) {
        log("renderer: cannot create a %dx%d texture (%s)", image.width, image.height,
            SDL_GetError());
        return 0;
    }
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    const platform::TextureId id = nextId_++;
    textures_[id] = {texture, image.width, image.height, image.opaque};
    return id;
}

void SdlRenderer::destroyTexture(platform::TextureId texture) {
    auto found = textures_.find(texture);
    if (found == textures_.end())
        return;
    SDL_DestroyTexture(found->second.texture);
    textures_.erase(found);
    std::erase_if(queued_, [texture](const QueuedDraw& draw) { return draw.id == texture; });
}

void SdlRenderer::setTextureSmooth(platform::TextureId texture, bool smooth) {
    auto found = textures_.find(texture);
    if (found == textures_.end())
        return;
    const SDL_ScaleMode mode = smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_ScaleMode was = mode;
    SDL_GetTextureScaleMode(found->second.texture, &was);
    if (was == mode)
        return;
    SDL_SetTextureScaleMode(found->second.texture, mode);
    // The backdrop may hold the texture drawn with its old filtering. A label's new picture is
    // made smooth before it is ever drawn, which leaves the backdrop as it is.
    still_.textureChanged(texture);
}

void SdlRenderer::setDesignSize(const Size& design) {
    designWidth_ = int(std::lround(design.width));
    designHeight_ = int(std::lround(design.height));
}

SDL_Texture* SdlRenderer::frameCanvas() {
    // A hardware renderer stretches in its shaders for free; a smaller output is cheaper drawn
    // straight than drawn large and shrunk. A stretch that differs across and down would
    // resample the round dots twice (they are squeezed in the design to come out round), which
    // loses a row of their pixels in every few: such a frame is drawn straight too.
    const bool larger = outputWidth_ > designWidth_ && outputHeight_ > designHeight_;
    const long across = long(outputWidth_) * designHeight_;
    const long down = long(outputHeight_) * designWidth_;
    const bool uniform = std::abs(across - down) * 100 <= across;
    if (!software_ || !larger || !uniform || designWidth_ <= 0 || designHeight_ <= 0)
        return nullptr;
    int width = 0;
    int height = 0;
    if (canvas_ && SDL_QueryTexture(canvas_, nullptr, nullptr, &width, &height) == 0 &&
        width == designWidth_ && height == designHeight_)
        return canvas_;
    if (canvas_)
        SDL_DestroyTexture(canvas_);
    canvas_ = createFrameTarget(renderer_, designWidth_, designHeight_);
    if (!canvas_) {
        log("renderer: no %dx%d canvas (%s); pictures stretched one by one", designWidth_,
            designHeight_, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeNearest);
    return canvas_;
}

void SdlRenderer::beginFrame(Color4B clear) {
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
    SDL_Texture* canvas = frameCanvas();
    drawingOnCanvas_ = canvas && SDL_SetRenderTarget(renderer_, canvas) == 0;
    drawWidth_ = drawingOnCanvas_ ? designWidth_ : outputWidth_;
    drawHeight_ = drawingOnCanvas_ ? designHeight_ : outputHeight_;
    clear_ = clear;
    clearPending_ = true;
    queued_.clear();
}

void SdlRenderer::fitBackdrops() {
    if (backdropWidth_ == drawWidth_ && backdropHeight_ == drawHeight_)
        return;
    still_.forget();
    for (Backdrop& backdrop : backdrops_) {
        if (backdrop.texture)
            SDL_DestroyTexture(backdrop.texture);
        backdrop = {};
    }
    backdropWidth_ = drawWidth_;
    backdropHeight_ = drawHeight_;
}

SDL_Texture* SdlRenderer::backdropTexture(std::size_t index) {
    Backdrop& backdrop = backdrops_[index];
    if (backdrop.texture || backdrop.refused)
        return backdrop.texture;
    backdrop.texture = createFrameTarget(renderer_, drawWidth_, drawHeight_);
    backdrop.refused = !backdrop.texture;
    if (backdrop.refused)
        log("renderer: no %dx%d backdrop (%s); its draws drawn in every frame", drawWidth_,
            drawHeight_, SDL_GetError());
    return backdrop.texture;
}

void SdlRenderer::restoreBackdrop(const StillBackdrop::Plan& plan, SDL_Texture* backdrop) {
    SDL_Texture* target = drawingOnCanvas_ ? canvas_ : nullptr;
    const bool kept = target || outputKeepsPixels_;
    const bool same = shown_.backdrop && shown_.target == target && shown_.width == drawWidth_ &&
                      shown_.height == drawHeight_;
    std::vector<SDL_Rect>& areas = shown_.drawnOver;
    // A backdrop composed anew differs from what it held anywhere, but from the other one only
    // where their draws differ.
    const bool known = shown_.from == plan.backdrop
                           ? !plan.recompose
                           : still_.differences(shown_.from, plan.backdrop, areas);
    if (!kept || !same || !known) {
        copyBackdrop(backdrop, {0, 0, drawWidth_, drawHeight_});
        return;
    }
    // Copying back more than was drawn over is harmless: the backdrop's pixels are right
    // anywhere before this frame's draws.
    const SDL_Rect drawingArea{0, 0, drawWidth_, drawHeight_};
    std::vector<SDL_Rect> inside;
    for (const SDL_Rect& area : areas) {
        SDL_Rect clipped;
        if (SDL_IntersectRect(&area, &drawingArea, &clipped))
            inside.push_back(clipped);
    }
    for (const SDL_Rect& area : joinNearby(inside))
        copyBackdrop(backdrop, area);
}

void SdlRenderer::copyBackdrop(SDL_Texture* backdrop, const SDL_Rect& area) {
    // SDL copies rows that all start on 16 bytes with streaming stores, which leave what they
    // write out of the processor's cache: right for a whole frame too large to stay in it, but a
    // smaller one is then fetched back from memory by every blend that follows. A first column
    // copied on its own moves the rest off that alignment, and SDL copies it with ordinary
    // stores; the same pixels either way.
    const bool keptInCache = long(area.w) * area.h <= kFramePixelsKeptInCache;
    if (!keptInCache || area.x % 4 != 0 || area.w < 2) {
        SDL_RenderCopy(renderer_, backdrop, &area, &area);
        return;
    }
    const SDL_Rect firstColumn{area.x, area.y, 1, area.h};
    const SDL_Rect rest{area.x + 1, area.y, area.w - 1, area.h};
    SDL_RenderCopy(renderer_, backdrop, &firstColumn, &firstColumn);
    SDL_RenderCopy(renderer_, backdrop, &rest, &rest);
}

void SdlRenderer::noteShown(const StillBackdrop::Plan& plan) {
    shown_.backdrop = plan.used;
    shown_.from = plan.backdrop;
    shown_.target = drawingOnCanvas_ ? canvas_ : nullptr;
    shown_.width = drawWidth_;
    shown_.height = drawHeight_;
    shown_.drawnOver.clear();
    if (!plan.used)
        return;
    for (std::size_t i = 0; i < queued_.size(); ++i)
        if (!plan.fromBackdrop[i])
            shown_.drawnOver.push_back(queued_[i].bounds);
}

void SdlRenderer::drawQueued(const std::vector<bool>& fromBackdrop, bool marked) {
    for (std::size_t i = 0; i < queued_.size(); ++i) {
        if ((i < fromBackdrop.size() && fromBackdrop[i]) != marked)
            continue;
        const QueuedDraw& draw = queued_[i];
        clearUnlessCovered(draw.coversFrame);
        drawQuad(draw.texture, draw.blendMode, draw.corners);
    }
}

void SdlRenderer::drawFrame() {
    StillBackdrop::Plan plan;
    if (software_) {
        fitBackdrops();
        plan = still_.plan(queued_, clear_, drawWidth_, drawHeight_);
    }
    SDL_Texture* backdrop = plan.used ? backdropTexture(plan.backdrop) : nullptr;
    if (plan.used && !backdrop) {
        still_.forget();
        plan = {};
    }
    if (plan.used && plan.recompose) {
        SDL_SetRenderTarget(renderer_, backdrop);
        drawQueued(plan.fromBackdrop, true);
        clearUnlessCovered(false);
        SDL_SetRenderTarget(renderer_, drawingOnCanvas_ ? canvas_ : nullptr);
    }
    drawsFromBackdrop_ = 0;
    for (const bool fromBackdrop : plan.fromBackdrop)
        drawsFromBackdrop_ += fromBackdrop;
    if (plan.used) {
        // The backdrop is opaque and covers the whole drawing area: the frame owes no clear.
        clearPending_ = true;
        clearUnlessCovered(true);
        restoreBackdrop(plan, backdrop);
    }
    drawQueued(plan.fromBackdrop, false);
    clearUnlessCovered(false);
    noteShown(plan);
}

void SdlRenderer::endFrame() {
    drawFrame();
    if (!drawingOnCanvas_)
        return;
    drawingOnCanvas_ = false;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
}

void SdlRenderer::clearUnlessCovered(bool coversFrame) {
    if (!clearPending_)
        return;
    clearPending_ = false;
    if (!coversFrame) {
        SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
        SDL_RenderClear(renderer_);
    }
    // Untextured geometry blends with the renderer's draw mode: colour layers are see-through.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool SdlRenderer::coversOutput(const SDL_Vertex* c) const {
    const bool upright = c[0].position.x == c[3].position.x && c[1].position.x == c[2].position.x &&
                         c[0].position.y == c[1].position.y && c[2].position.y == c[3].position.y;
    const auto [left, right] = std::minmax(c[0].position.x, c[1].position.x);
    const auto [top, bottom] = std::minmax(c[0].position.y, c[3].position.y);
    return upright && left <= 0 && top <= 0 && right >= float(drawWidth_) &&
           bottom >= float(drawHeight_);
}

void SdlRenderer::drawTexture(platform::TextureId texture, const Rect& source, const Size& quad,
                              const AffineTransform& toFrame, Color4B tint) {
    auto found = textures_.find(texture);
    if (found == textures_.end())
        return;
    const Entry& entry = found->second;
    QueuedDraw draw;
    draw.id = texture;
    draw.texture = entry.texture;
    SDL_Vertex* corners = draw.corners;
    cornersOnDevice(quad, toFrame, corners);
    const bool copied = entry.opaque && tint.a == 255;
    draw.blendMode = copied ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const bool insideTexture = source.getMinX() >= 0 && source.getMinY() >= 0 &&
                               source.getMaxX() <= float(entry.width) &&
                               source.getMaxY() <= float(entry.height);
    draw.coversFrame = copied && insideTexture && coversOutput(corners);
    // The source's top row lands on the quad's top edge.
    const float left = source.getMinX() / float(entry.width);
    const float right = source.getMaxX() / float(entry.width);
    const float top = source.getMinY() / float(entry.height);
    const float bottom = source.getMaxY() / float(entry.height);
    const SDL_FPoint texCoords[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    for (int i = 0; i < 4; ++i) {
        corners[i].color = sdlColor(tint);
        corners[i].tex_coord = texCoords[i];
    }
    draw.measureBounds();
    queued_.push_back(draw);
}

void SdlRenderer::fillRect(const Size& quad, const AffineTransform& toFrame, Color4B color) {
    QueuedDraw draw;
    cornersOnDevice(quad, toFrame, draw.corners);
    for (SDL_Vertex& corner : draw.corners)
        corner.color = sdlColor(color);
    draw.measureBounds();
    queued_.push_back(draw);
}

void SdlRenderer::cornersOnDevice(const Size& quad, const AffineTransform& toFrame,
                                  SDL_Vertex* out) const {
    const Point quadCorners[4] = {
        {0, 0}, {quad.width, 0}, {quad.width, quad.height}, {0, quad.height}};
    for (int i = 0; i < 4; ++i) {
        const Point p = toFrame.apply(quadCorners[i]);
        // In doubles, so that a design-size point stretched to the output comes back exactly.
        const float x = drawingOnCanvas_ ? float(double(p.x) * drawWidth_ / outputWidth_) : p.x;
        const float y = drawingOnCanvas_ ? float(double(p.y) * drawHeight_ / outputHeight_) : p.y;
        out[i] = SDL_Vertex{{x, float(drawHeight_) - y}, {255, 255, 255, 255}, {0, 0}};
    }
}

void SdlRenderer::drawQuad(SDL_Texture* texture, SDL_BlendMode blendMode,
                           const SDL_Vertex* corners) {
    if (texture)
        SDL_SetTextureBlendMode(texture, blendMode);
    // Two triangles on the diagonal from corner 1 to corner 3: the pattern in which SDL's
    // software renderer recognises an upright rectangle and copies it instead of rasterising
    // two triangles (about forty times faster for a full-screen picture).
    static const int triangles[6] = {0, 1, 3, 1, 2, 3};
    if (!texture || !isQuarterTurnedRect(corners)) {
        SDL_RenderGeometry(renderer_, texture, corners, 4, triangles, 6);
        return;
    }
    // SDL's software renderer takes two triangles that form an upright rectangle for a plain
    // copy and loses the quarter turn of their texture; a fan around the centre keeps them
    // triangles.
    SDL_Vertex fan[5] = {corners[0], corners[1], corners[2], corners[3], corners[0]};
    fan[4].position = {(corners[0].position.x + corners[2].position.x) / 2,
                       (corners[0].position.y + corners[2].position.y) / 2};
    fan[4].tex_coord = {(corners[0].tex_coord.x + corners[2].tex_coord.x) / 2,
                        (corners[0].tex_coord.y + corners[2].tex_coord.y) / 2};
    static const int fanTriangles[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
    SDL_RenderGeometry(renderer_, texture, fan, 5, fanTriangles, 12);
}

bool SdlRenderer::isQuarterTurnedRect(const SDL_Vertex* c) {
    // The quad's bottom edge (corner 0 to 1) runs up or down the screen, its right edge across.
    return c[0].position.x == c[1].position.x && c[2].position.x == c[3].position.x &&
           c[1].position.y == c[2].position.y && c[3].position.y == c[0].position.y;
}

} // namespace engine::backends
