/*
 * Draws small frames into memory and checks the resulting pixels: blending and tinting, turned and
 * stretched quads, PNG saving, the copying of opaque pictures, and the clearing of the frame.
 * Drawing takes y-up coordinates while pixelAt counts rows from the top, so position checks go
 * through framePixel. Tests of placement compare single points with a small tolerance. Tests of
 * copying and clearing draw the same scene in two ways on separate renderers and compare whole
 * frames through allPixels. Each frame is drawn between beginFrame and endFrame before its pixels
 * are read.
 */
#include "engine/backends/headless/OffscreenRenderer.h"

#include "engine/backends/shared/SdlImageDecoder.h"
#include "engine/platform/Runtime.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace engine;
using engine::backends::OffscreenRenderer;

namespace {

constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kYellow{255, 255, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

// Red, green on the top half; blue, yellow below. The software renderer samples a texture much
// smaller than its quad inexactly along the triangles' diagonal, so the picture has real size.
constexpr int kSide = 32;
// The two comparisons form an index from 0 to 3: at x = 20, y = 5 it is 0 * 2 + 1, green. Row 0 is
// the top of the picture, so red ends up at the upper left of an unturned quad.
platform::Image quadrants() {
    std::vector<std::uint8_t> bytes;
    const Color4B colors[4] = {kRed, kGreen, kBlue, kYellow};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const Color4B c = colors[(y >= kSide / 2) * 2 + (x >= kSide / 2)];
            bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
        }
    return {kSide, kSide, platform::PixelBytes(bytes)};
}

// Turns y-up frame coordinates (the renderer's input) into the top-left ones pixelAt reads.
Color4B framePixel(OffscreenRenderer& renderer, int x, int y) {
    // In a frame 100 high, y = 10 reads row 89; the extra 1 keeps y = 0 on the last row instead of
    // one past it.
    return renderer.pixelAt(x, renderer.height() - 1 - y);
}

// Colours may be off by 2 levels for rounding in blending and sampling, but alpha must be exactly
// 255: a finished frame is opaque even where see-through things were drawn.
void expectNear(Color4B actual, Color4B expected) {
    EXPECT_LE(std::abs(actual.r - expected.r), 2) << int(actual.r);
    EXPECT_LE(std::abs(actual.g - expected.g), 2) << int(actual.g);
    EXPECT_LE(std::abs(actual.b - expected.b), 2) << int(actual.b);
    EXPECT_EQ(actual.a, 255);
}

// The source area in picture pixels, which is independent of the size of the quad it is drawn on.
const Rect kWholeQuadrants(0, 0, kSide, kSide);

} // namespace

TEST(OffscreenRenderer, FillsBlendByTheirAlphaAndTintsMultiplyTextures) {
    OffscreenRenderer renderer(160, 100);
    // A single white pixel, so the colour drawn from it is the tint itself.
    const platform::TextureId white = renderer.createTexture({1, 1, {255, 255, 255, 255}});
    renderer.beginFrame(kBlack);
    // Covers x 10-30 and y 5-15. The points checked below lie inside it, just above it and just to
    // its right.
    renderer.fillRect({20, 10}, AffineTransform::translation(10, 5), kRed);
    renderer.fillRect({20, 20}, AffineTransform::translation(100, 60), kWhite);
    // Black at alpha 200 leaves 255 x (255 - 200) / 255 = 55 of the white beneath.
    renderer.fillRect({20, 20}, AffineTransform::translation(100, 60), {0, 0, 0, 200});
    renderer.drawTexture(white, {0, 0, 1, 1}, {10, 10}, AffineTransform::translation(140, 80),
                         {0, 255, 0, 128});
    renderer.endFrame();

    expectNear(framePixel(renderer, 20, 10), kRed);
    expectNear(framePixel(renderer, 20, 17), kBlack);
    expectNear(framePixel(renderer, 33, 10), kBlack);
    expectNear(framePixel(renderer, 110, 70), {55, 55, 55, 255});
    expectNear(framePixel(renderer, 145, 85), {0, 128, 0, 255});
}

TEST(OffscreenRenderer, ATextureTurnedClockwiseCarriesItsTopEdgeToTheRight) {
    OffscreenRenderer renderer(160, 100);
    const platform::TextureId texture = renderer.createTexture(quadrants());
    // Maps (x, y) to (y, -x). The quad's top edge, y = 20, lands at x = 20, its right side; the
    // red top-left corner (0, 20) goes to (20, 0), which the translation moves to (60, 40), the
    // upper right.
    const AffineTransform clockwise{0, -1, 1, 0, 0, 0};
    renderer.beginFrame(kBlack);
    // A 20 x 20 quad turned about its lower-left corner at (40, 40): it covers x 40-60, y 20-40.
    renderer.drawTexture(texture, kWholeQuadrants, {20, 20},
                         AffineTransform::translation(40, 40).after(clockwise), kWhite);
    renderer.endFrame();

    expectNear(framePixel(renderer, 55, 35), kRed);
    expectNear(framePixel(renderer, 55, 25), kGreen);
    expectNear(framePixel(renderer, 45, 35), kBlue);
    expectNear(framePixel(renderer, 45, 25), kYellow);
    expectNear(framePixel(renderer, 63, 30), kBlack);
    expectNear(framePixel(renderer, 50, 43), kBlack);
}

TEST(OffscreenRenderer, ANonUniformFrameScaleStretchesTheQuadToItsExactBox) {
    OffscreenRenderer renderer(160, 100);
    const platform::TextureId texture = renderer.createTexture(quadrants());
    // The scale must apply after the translation, because the quad's position is in design units:
    // (20, 40) becomes (40, 20). In the other order the quad would land at x 20-100, y 40-60.
    const AffineTransform designToFrame = AffineTransform::scaling(2, 0.5f);
    renderer.beginFrame(kBlack);
    // A 40 x 40 design quad at (20, 40): x 40-120, y 20-40 in the frame.
    renderer.drawTexture(texture, kWholeQuadrants, {40, 40},
                         designToFrame.after(AffineTransform::translation(20, 40)), kWhite);
    renderer.endFrame();

    // The points sit a pixel or two either side of the box's edges as well as inside each quarter,
    // so a box slightly too large, too small or shifted fails, not just a wrong picture.
    expectNear(framePixel(renderer, 41, 39), kRed);
    expectNear(framePixel(renderer, 60, 35), kRed);
    expectNear(framePixel(renderer, 100, 35), kGreen);
    expectNear(framePixel(renderer, 60, 25), kBlue);
    expectNear(framePixel(renderer, 118, 21), kYellow);
    expectNear(framePixel(renderer, 122, 30), kBlack);
    expectNear(framePixel(renderer, 38, 30), kBlack);
    expectNear(framePixel(renderer, 80, 42), kBlack);
    expectNear(framePixel(renderer, 80, 18), kBlack);
}

TEST(OffscreenRenderer, SavesTheFrameAsAnOpaquePng) {
    engine::Runtime engine; // the log belongs to the engine
    testing_support::TempDir dir;
    OffscreenRenderer renderer(30, 20);
    renderer.beginFrame({10, 20, 30, 255});
    // Covers the lower half, leaving the clear colour on top. At alpha 128 it blends to about
    // (105, 60, 15), and the file must still hold full alpha there.
    renderer.fillRect({30, 10}, AffineTransform::identity(), {200, 100, 0, 128});
    renderer.endFrame();
    ASSERT_TRUE(renderer.savePng(dir.file("frame.png")));

    const std::optional<platform::Image> saved =
        backends::SdlImageDecoder().decode(dir.file("frame.png"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, 30);
    EXPECT_EQ(saved->height, 20);
    const Color4B top = renderer.pixelAt(0, 0);
    const Color4B bottom = renderer.pixelAt(29, 19);
    const std::uint8_t* firstPixel = saved->pixels.data();
    // Four bytes a pixel, so the last pixel, at the bottom right, starts 4 bytes before the end.
    const std::uint8_t* lastPixel = saved->pixels.data() + saved->pixels.size() - 4;
    EXPECT_EQ((Color4B{firstPixel[0], firstPixel[1], firstPixel[2], firstPixel[3]}), top);
    EXPECT_EQ((Color4B{lastPixel[0], lastPixel[1], lastPixel[2], lastPixel[3]}), bottom);
    EXPECT_EQ(top, (Color4B{10, 20, 30, 255}));
    EXPECT_NE(bottom, top);

    // Capturing starts after the successful save, so the count below concerns the failing one: it
    // must return false and log exactly one message.
    testing_support::LogCapture log;
    EXPECT_FALSE(renderer.savePng(dir.file("no/such/folder/frame.png")));
    EXPECT_EQ(log.count("cannot write"), 1);
}

namespace {

// The quadrants picture in the layout the decoder gives opaque pictures for this renderer.
platform::Image opaqueQuadrants() {
    platform::Image image = quadrants();
    image.format = OffscreenRenderer::kOpaquePixelFormat;
    image.opaque = true;
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        // Packs red, green and blue into one 32-bit word with the top byte zero: yellow becomes
        // 0x00ffff00. The layout is defined on the word, not on byte order, so copying the whole
        // word stores it correctly whichever way the machine orders bytes.
        const std::uint32_t word = std::uint32_t(image.pixels[i]) << 16 |
                                   std::uint32_t(image.pixels[i + 1]) << 8 | image.pixels[i + 2];
        std::memcpy(&image.pixels[i], &word, sizeof word);
    }
    return image;
}

// Rows from the top, left to right, so two frames of the same size compare pixel by pixel.
std::vector<Color4B> allPixels(OffscreenRenderer& renderer) {
    std::vector<Color4B> pixels;
    for (int y = 0; y < renderer.height(); ++y)
        for (int x = 0; x < renderer.width(); ++x)
            pixels.push_back(renderer.pixelAt(x, y));
    return pixels;
}

// One way to draw the quadrants picture: the quad's size in its own units, the transform taking it
// to the frame, and the tint. The text names the case when a check fails.
struct Placement {
    const char* what;
    Size quad;
    AffineTransform toFrame;
    Color4B tint;
};

} // namespace

TEST(OffscreenRenderer, AnOpaquePictureCopiedShowsThePixelsItShowsBlended) {
    const Placement placements[] = {
        {"the whole frame", {160, 100}, AffineTransform::identity(), kWhite},
        {"one to one", {32, 32}, AffineTransform::translation(10, 20), kWhite},
        {"stretched", {40, 40}, AffineTransform::scaling(2, 0.5f), kWhite},
        {"turned",
         {20, 20},
         AffineTransform::translation(40, 40).after({0, -1, 1, 0, 0, 0}),
         kWhite},
        {"turned a little",
         {30, 30},
         AffineTransform::translation(60, 20).after({0.8f, -0.6f, 0.6f, 0.8f, 0, 0}),
         kWhite},
        {"tinted", {32, 32}, AffineTransform::translation(70, 30), {255, 128, 0, 255}},
        {"faded", {32, 32}, AffineTransform::translation(70, 30), {255, 255, 255, 100}},
    };
    for (const bool smooth : {false, true})
        for (const Placement& placement : placements) {
            SCOPED_TRACE(std::string(placement.what) + (smooth ? ", smooth" : ""));
            // Indexed by the opaque flag: 0 holds the frame from the ordinary picture, 1 the one
            // from the opaque picture.
            std::vector<Color4B> shown[2];
            for (const bool opaque : {false, true}) {
                OffscreenRenderer renderer(160, 100);
                const platform::TextureId texture =
                    renderer.createTexture(opaque ? opaqueQuadrants() : quadrants());
                renderer.setTextureSmooth(texture, smooth);
                renderer.beginFrame(kBlack);
                // A see-through fill under part of the area the pictures cover, so that a wrongly
                // blended pixel or a stray edge shows against a background that isn't uniform.
                renderer.fillRect({100, 60}, AffineTransform::translation(30, 20),
                                  {200, 50, 150, 180});
                renderer.drawTexture(texture, kWholeQuadrants, placement.quad, placement.toFrame,
                                     placement.tint);
                renderer.endFrame();
                shown[opaque] = allPixels(renderer);
            }
            // The tint's alpha decides this, not its colour: the tinted case, with full alpha,
            // must match exactly too.
            if (placement.tint.a == 255) {
                EXPECT_TRUE(shown[0] == shown[1]);
                continue;
            }
            // Faded, both are blended; SDL's blend of a picture without an alpha channel rounds
            // its own way, a level at most apart.
            for (std::size_t i = 0; i < shown[0].size(); ++i) {
                EXPECT_LE(std::abs(shown[0][i].r - shown[1][i].r), 1);
                EXPECT_LE(std::abs(shown[0][i].g - shown[1][i].g), 1);
                EXPECT_LE(std::abs(shown[0][i].b - shown[1][i].b), 1);
            }
        }
}

TEST(OffscreenRenderer, AFrameIsClearedWhereTheFirstPictureLeavesAnyOfItUncovered) {
    // What the first draw of a frame looks like. An opaque picture at full alpha over the whole
    // frame hides any clear; the short quad leaves column 159 bare, and at alpha 254 a trace of
    // what lies beneath still counts.
    struct Case {
        const char* what;
        bool opaque;
        Size quad;
        Color4B tint;
    };
    const Case cases[] = {
        {"an opaque picture over the frame", true, {160, 100}, kWhite},
        {"one pixel short", true, {159, 100}, kWhite},
        {"faded", true, {160, 100}, {255, 255, 255, 254}},
        {"a see-through picture", false, {160, 100}, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OffscreenRenderer renderer(160, 100);
        const platform::TextureId texture =
            renderer.createTexture(c.opaque ? opaqueQuadrants() : quadrants());
        // Last frame's pixels, which a skipped clear leaves where nothing else paints.
        renderer.beginFrame(kWhite);
        renderer.endFrame();
        renderer.beginFrame(kBlack);
        renderer.drawTexture(texture, kWholeQuadrants, c.quad, AffineTransform::identity(), c.tint);
        renderer.endFrame();
        const std::vector<Color4B> shown = allPixels(renderer);

        // The reference paints the whole frame black itself before the picture, so its result
        // doesn't depend on whether beginFrame's clear is carried out or skipped.
        OffscreenRenderer cleared(160, 100);
        const platform::TextureId same =
            cleared.createTexture(c.opaque ? opaqueQuadrants() : quadrants());
        cleared.beginFrame(kBlack);
        cleared.fillRect({160, 100}, AffineTransform::identity(), kBlack);
        cleared.drawTexture(same, kWholeQuadrants, c.quad, AffineTransform::identity(), c.tint);
        cleared.endFrame();
        EXPECT_TRUE(shown == allPixels(cleared));
    }
}

// No draw follows beginFrame here, so the clear can't be left to the first one: it must have
// happened by the time endFrame returns.
TEST(OffscreenRenderer, AFrameWithNothingDrawnIsCleared) {
    OffscreenRenderer renderer(20, 10);
    renderer.beginFrame(kRed);
    renderer.endFrame();
    EXPECT_EQ(renderer.pixelAt(5, 5), kRed);
}
