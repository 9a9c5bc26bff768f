/*
 * Drives a renderer that keeps its draw calls as data, so a test can read back what a frame asked
 * for. The first test covers the texture table: ids, sizes, smoothing and destruction. The second
 * covers the hand-over between the frame being built and the last finished one, which happens at
 * endFrame().
 */
#include "engine/backends/headless/RecordingRenderer.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::backends::DrawCall;
using engine::backends::RecordingRenderer;

namespace {

// Four bytes a pixel, all zero: blank(3, 5) holds 60.
platform::Image blank(int width, int height) {
    return {width, height, platform::PixelBytes(std::size_t(width) * height * 4, 0)};
}

} // namespace

TEST(RecordingRenderer, TexturesGetFreshIdsFromOneAndKeepTheirSizeUntilDestroyed) {
    RecordingRenderer renderer;
    const platform::TextureId first = renderer.createTexture(blank(3, 5));
    const platform::TextureId second = renderer.createTexture(blank(7, 2));
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    EXPECT_EQ(renderer.textureSize(second), Size(7, 2));
    // Neither an image without a size nor one with 10 bytes where 4 x 4 needs 64 is accepted. Both
    // give 0 and use up no id, as the 3 below shows.
    EXPECT_EQ(renderer.createTexture(platform::Image{}), 0u);
    EXPECT_EQ(renderer.createTexture({4, 4, platform::PixelBytes(10, 0)}), 0u);

    renderer.setTextureSmooth(first, true);
    EXPECT_TRUE(renderer.isTextureSmooth(first));
    EXPECT_FALSE(renderer.isTextureSmooth(second));

    renderer.destroyTexture(first);
    EXPECT_EQ(renderer.liveTextureCount(), 1u);
    EXPECT_EQ(renderer.textureSize(first), Size());
    // Id 1 is free again but is not handed out twice, so a stale id cannot come to mean another
    // texture.
    EXPECT_EQ(renderer.createTexture(blank(1, 1)), 3u);
}

TEST(RecordingRenderer, AFrameBecomesTheLastFrameWhenItEnds) {
    RecordingRenderer renderer;
    const AffineTransform place = AffineTransform::translation(10, 20);
    renderer.beginFrame({0, 0, 0, 255});
    renderer.fillRect({4, 2}, place, {1, 2, 3, 4});
    renderer.endFrame();
    renderer.beginFrame({9, 9, 9, 255});
    renderer.drawTexture(7, {1, 1, 2, 2}, {8, 8}, place, {255, 255, 255, 128});

    // The second frame is still open here: its clear colour already shows, but its draw call stays
    // out of lastFrame().
    ASSERT_EQ(renderer.lastFrame().size(), 1u);
    EXPECT_EQ(renderer.lastFrame()[0].kind, DrawCall::Kind::Fill);
    EXPECT_EQ(renderer.lastFrame()[0].color, (Color4B{1, 2, 3, 4}));
    ASSERT_EQ(renderer.currentFrame().size(), 1u);
    EXPECT_EQ(renderer.currentFrame()[0].texture, 7u);
    EXPECT_EQ(renderer.clearColor(), (Color4B{9, 9, 9, 255}));
    EXPECT_EQ(renderer.frameCount(), 1u);

    renderer.endFrame();
    EXPECT_EQ(renderer.lastFrame()[0].source, Rect(1, 1, 2, 2));
    EXPECT_TRUE(renderer.currentFrame().empty());
    EXPECT_EQ(renderer.frameCount(), 2u);
}
