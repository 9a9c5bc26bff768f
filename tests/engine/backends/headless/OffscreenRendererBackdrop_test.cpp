#include "engine/backends/headless/OffscreenRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using engine::backends::OffscreenRenderer;

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 144;
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

// A picture whose every pixel differs from its neighbours, see-through by `alpha` (a function of
// the place), so that a pixel blended twice, in the wrong order or from the wrong place shows.
platform::Image picture(int width, int height, int seed,
                        const std::function<int(int, int)>& alpha) {
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bytes.insert(bytes.end(), {std::uint8_t(seed + 7 * x), std::uint8_t(3 * seed + 11 * y),
                                       std::uint8_t(5 * x + 13 * y), std::uint8_t(alpha(x, y))});
    return {width, height, platform::PixelBytes(bytes)};
}

platform::Image opaquePicture(int width, int height, int seed) {
    platform::Image image = picture(width, height, seed, [](int, int) { return 255; });
    // The frame's own layout, as the decoder keeps opaque pictures for this renderer.
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
        std::swap(image.pixels[i], image.pixels[i + 2]);
    image.format = OffscreenRenderer::kOpaquePixelFormat;
    image.opaque = true;
    return image;
}

// Soft round dots and a half see-through bar, like the board's dots and the HUD's bars.
platform::Image dot(int seed) {
    return picture(12, 12, seed, [](int x, int y) {
        const int d = (x - 6) * (x - 6) + (y - 6) * (y - 6);
        return d < 16 ? 255 : d < 36 ? 255 - 6 * d : 0;
    });
}
platform::Image bar(int seed) {
    return picture(60, 16, seed, [](int x, int y) { return std::min(255, 90 + 2 * x + 3 * y); });
}

// What one frame draws, in design units; the frame is the design stretched by `scale`.
struct Frame {
    Color4B clear = kBlack;
    // Each draw: texture, where its quad's lower-left corner goes, the quad, the tint.
    struct Draw {
        platform::TextureId texture;
        Point at;
        Size quad;
        Color4B tint = kWhite;
    };
    std::vector<Draw> draws;
};

// The texture calls a frame needs made before it, in the order the renderer under test got them;
// ids are handed out in creation order, so a fresh renderer given the same calls uses the same.
using TextureCall = std::function<void(OffscreenRenderer&)>;

void drawFrame(OffscreenRenderer& renderer, const Frame& frame, const Size& design) {
    renderer.setDesignSize(design);
    renderer.beginFrame(frame.clear);
    const float scaleX = float(renderer.width()) / design.width;
    const float scaleY = float(renderer.height()) / design.height;
    for (const Frame::Draw& draw : frame.draws)
        renderer.drawTexture(draw.texture, {0, 0, draw.quad.width, draw.quad.height}, draw.quad,
                             AffineTransform::scaling(scaleX, scaleY)
                                 .after(AffineTransform::translation(draw.at.x, draw.at.y)),
                             draw.tint);
    renderer.endFrame();
}

// The frame as a renderer that has drawn nothing before it draws it: every draw drawn.
std::vector<std::uint8_t> drawnAfresh(const std::vector<TextureCall>& calls, const Frame& frame,
                                      const Size& design) {
    OffscreenRenderer fresh(kWidth, kHeight);
    for (const TextureCall& call : calls)
        call(fresh);
    drawFrame(fresh, frame, design);
    EXPECT_EQ(fresh.drawsFromBackdrop(), 0u);
    return fresh.framePixels();
}

} // namespace

// A scripted stretch of play: dots falling beneath a bar drawn after them, a label changing, a
// picture appearing over what the backdrop holds, a texture arriving late and the drawing area
// changing size (the design stretched evenly, drawn on a canvas).
// Every frame shows exactly what drawing every draw shows, while most frames take the still
// pictures from the backdrop.
TEST(OffscreenRendererBackdrop, EveryFrameShowsWhatDrawingEveryDrawShows) {
    OffscreenRenderer renderer(kWidth, kHeight);
    std::vector<TextureCall> calls;
    auto create = [&](const platform::Image& image) {
        calls.push_back([image](OffscreenRenderer& r) { r.createTexture(image); });
        return renderer.createTexture(image);
    };
    const platform::TextureId background = create(opaquePicture(kWidth, kHeight, 40));
    const platform::TextureId button = create(opaquePicture(20, 14, 9));
    const platform::TextureId dots[3] = {create(dot(17)), create(dot(83)), create(dot(151))};
    const platform::TextureId topBar = create(bar(29));
    platform::TextureId label = create(bar(201));
    platform::TextureId late = 0;

    const Size design{kWidth, kHeight};
    const Size halfDesign{kWidth / 2.0f, kHeight / 2.0f};
    std::size_t framesFromBackdrop = 0;
    for (int f = 0; f < 48; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        // The second half lays the same screen out at half the size, stretched twice over.
        const bool canvas = f >= 36;
        const float unit = canvas ? 0.5f : 1.0f;
        auto at = [unit](float x, float y) { return Point{x * unit, y * unit}; };
        auto size = [unit](float w, float h) { return Size{w * unit, h * unit}; };
        if (f == 10)
            label = create(bar(233));
        if (f == 14)
            late = create(dot(61));

        Frame frame;
        frame.draws.push_back({background, at(0, 0), size(kWidth, kHeight)});
        frame.draws.push_back({button, at(6, 4), size(30, 21)});
        // Falling from above the bar to their rows in 12 frames, then resting for 12.
        const float lift = std::max(0, 12 - f % 24) * 10.0f;
        for (int i = 0; i < 6; ++i)
            frame.draws.push_back(
                {dots[i % 3], at(8.0f + 14 * i, 60.0f + 4 * i + lift), size(12, 12)});
        if (late)
            frame.draws.push_back({late, at(50, 20), size(12, 12), {255, 255, 255, 200}});
        frame.draws.push_back({topBar, at(4, 120), size(60, 16)});
        frame.draws.push_back({label, at(40, 110), size(50, 14), {255, 200, 120, 255}});
        if (f >= 18 && f < 30)
            frame.draws.push_back({dots[1], at(30, 118), size(24, 24)});

        drawFrame(renderer, frame, canvas ? halfDesign : design);
        framesFromBackdrop += renderer.drawsFromBackdrop() > 0;
        const std::vector<std::uint8_t> expected =
            drawnAfresh(calls, frame, canvas ? halfDesign : design);
        EXPECT_TRUE(renderer.framePixels() == expected);
    }
    EXPECT_GE(framesFromBackdrop, 24u);
}

namespace {

// A HUD bar: opaque inside, with see-through rounded corners and a soft bottom edge, so that
// only part of it is opaque.
platform::Image roundedBar(int seed) {
    return picture(60, 16, seed, [](int x, int y) {
        const int cx = std::clamp(x, 4, 55);
        const int cy = std::clamp(y, 4, 11);
        const int d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return y == 15 ? 128 : d <= 9 ? 255 : d <= 16 ? 120 : 0;
    });
}

// The frame drawn by SDL's software renderer alone, each picture copied or blended whole, the
// frame's top byte (which nothing shows) left out.
std::vector<std::uint8_t> drawnBySdl(const std::vector<platform::Image>& images,
                                     const Frame& frame) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<SDL_Texture*> textures;
    for (const platform::Image& image : images) {
        const Uint32 format = image.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ABGR8888;
        SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC,
                                                 image.width, image.height);
        SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
        SDL_SetTextureBlendMode(texture, image.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        textures.push_back(texture);
    }
    SDL_SetRenderDrawColor(renderer, frame.clear.r, frame.clear.g, frame.clear.b, 255);
    SDL_RenderClear(renderer);
    for (const Frame::Draw& draw : frame.draws) {
        const SDL_Rect at{int(draw.at.x), kHeight - int(draw.at.y) - int(draw.quad.height),
                          int(draw.quad.width), int(draw.quad.height)};
        SDL_RenderCopy(renderer, textures[draw.texture - 1], nullptr, &at);
    }
    SDL_RenderFlush(renderer);
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kHeight; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        pixels.insert(pixels.end(), row, row + kWidth * 4);
    }
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 0;
    for (SDL_Texture* texture : textures)
        SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return pixels;
}

} // namespace

// Dots falling beneath bars drawn after them, a bar opaque inside with see-through corners and a
// soft edge and one see-through all over, a button that stays still: every frame shows what SDL
// shows drawing each picture whole, in its order, while the backdrop holds what does not move.
TEST(OffscreenRendererBackdrop, DotsBeneathBarsShowAsBlendedWhole) {
    OffscreenRenderer renderer(kWidth, kHeight);
    const std::vector<platform::Image> images = {
        opaquePicture(kWidth, kHeight, 40), dot(17), dot(83), roundedBar(29), bar(201), dot(151)};
    for (const platform::Image& image : images)
        renderer.createTexture(image);
    const Size design{kWidth, kHeight};
    std::size_t framesFromBackdrop = 0;
    for (int f = 0; f < 30; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        const float lift = float(5 * (f % 15));
        Frame frame;
        frame.draws.push_back({1, {0, 0}, design});
        frame.draws.push_back({6, {70, 4}, {12, 12}});
        for (int i = 0; i < 4; ++i)
            frame.draws.push_back({platform::TextureId(2 + i % 2),
                                   {float(6 + 14 * i), 80.0f + 3 * i + lift},
                                   {12, 12}});
        frame.draws.push_back({4, {2, 120}, {60, 16}});
        frame.draws.push_back({5, {30, 100}, {60, 16}});
        drawFrame(renderer, frame, design);
        framesFromBackdrop += renderer.drawsFromBackdrop() > 0;
        std::vector<std::uint8_t> shown = renderer.framePixels();
        for (std::size_t i = 3; i < shown.size(); i += 4)
            shown[i] = 0;
        EXPECT_TRUE(shown == drawnBySdl(images, frame));
    }
    EXPECT_GE(framesFromBackdrop, 20u);
}

namespace {

// The frame as a renderer of the given size that has drawn nothing before draws it.
std::vector<std::uint8_t> drawnAfreshAt(int width, int height,
                                        const std::vector<platform::Image>& images,
                                        const Frame& frame, const Size& design) {
    OffscreenRenderer fresh(width, height);
    for (const platform::Image& image : images)
        fresh.createTexture(image);
    drawFrame(fresh, frame, design);
    return fresh.framePixels();
}

} // namespace

// Dots falling beneath a bar with see-through corners and a label on it for ten frames, then
// falling below it for ten, at the design size, smaller, stretched unevenly and stretched evenly
// (on a canvas): while no dot is beneath it the bar and its label come from the backdrop, while
// one is they are blended over the dots again, and every frame shows what drawing every draw
// shows.
TEST(OffscreenRendererBackdrop, ABarComesFromTheBackdropInTheFramesNoDotPassesBeneathIt) {
    struct Case {
        int width;
        int height;
    };
    const Case cases[] = {{kWidth, kHeight}, {48, 72}, {150, 200}, {2 * kWidth, 2 * kHeight}};
    const std::vector<platform::Image> images = {opaquePicture(kWidth, kHeight, 40),
                                                 dot(17),
                                                 dot(83),
                                                 roundedBar(29),
                                                 bar(201),
                                                 opaquePicture(20, 14, 9)};
    const Size design{kWidth, kHeight};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        OffscreenRenderer renderer(c.width, c.height);
        for (const platform::Image& image : images)
            renderer.createTexture(image);
        for (int f = 0; f < 60; ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            const bool beneath = f % 20 < 10;
            const float y = beneath ? 112.0f + float(f % 10) : 20.0f + float(f % 10);
            Frame frame;
            frame.draws.push_back({1, {0, 0}, design});
            frame.draws.push_back({6, {70, 4}, {20, 14}});
            for (int i = 0; i < 4; ++i)
                frame.draws.push_back(
                    {platform::TextureId(2 + i % 2), {float(6 + 14 * i), y + 2 * i}, {12, 12}});
            frame.draws.push_back({4, {2, 120}, {60, 16}});
            frame.draws.push_back({5, {20, 124}, {30, 8}, {255, 200, 120, 255}});
            drawFrame(renderer, frame, design);
            // From the second round on, in every frame but the one in which the dots cross.
            if (f >= 20 && f % 10 != 0) {
                EXPECT_EQ(renderer.drawsFromBackdrop(), beneath ? 2u : 4u);
            }
            EXPECT_TRUE(renderer.framePixels() ==
                        drawnAfreshAt(c.width, c.height, images, frame, design));
        }
    }
}
