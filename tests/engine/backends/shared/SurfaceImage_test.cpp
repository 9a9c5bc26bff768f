#include "engine/backends/shared/SurfaceImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

using engine::backends::imageFromSurface;
using engine::backends::OwnedSurface;
using engine::platform::PixelFormat;

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

const std::vector<Rgb> kPixels = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {10, 20, 30}};

// A 2 x 2 surface of `format` holding kPixels, each opaque where the format has alpha.
OwnedSurface surfaceOf(Uint32 format) {
    OwnedSurface surface(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 0, format));
    if (!surface)
        return nullptr;
    if (surface->format->palette) {
        SDL_Color colours[4];
        for (std::size_t i = 0; i < kPixels.size(); ++i)
            colours[i] = {kPixels[i].r, kPixels[i].g, kPixels[i].b, 255};
        SDL_SetPaletteColors(surface->format->palette, colours, 0, 4);
    }
    for (int i = 0; i < 4; ++i) {
        const Uint32 value =
            surface->format->palette
                ? Uint32(i)
                : SDL_MapRGBA(surface->format, kPixels[std::size_t(i)].r, kPixels[std::size_t(i)].g,
                              kPixels[std::size_t(i)].b, 255);
        auto* at = static_cast<std::uint8_t*>(surface->pixels) + (i / 2) * surface->pitch +
                   (i % 2) * surface->format->BytesPerPixel;
        std::memcpy(at, &value, surface->format->BytesPerPixel);
    }
    return surface;
}

} // namespace

// A JPEG decodes as RGB, an RGB PNG too, a PNG of few colours to a palette: each comes out
// opaque, in the frame's own format, with the colours it had.
TEST(SurfaceImage, EveryLayoutWithoutTransparencyComesOutOpaqueInTheFormatAskedWithItsColours) {
    const struct {
        const char* what;
        Uint32 format;
    } cases[] = {
        {"RGB, 3 bytes", SDL_PIXELFORMAT_RGB24},   {"BGR, 3 bytes", SDL_PIXELFORMAT_BGR24},
        {"XRGB, 4 bytes", SDL_PIXELFORMAT_RGB888}, {"RGBA, all opaque", SDL_PIXELFORMAT_RGBA32},
        {"palette", SDL_PIXELFORMAT_INDEX8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (PixelFormat asked : {PixelFormat::Xrgb8888, PixelFormat::Rgba32}) {
            OwnedSurface surface = surfaceOf(c.format);
            ASSERT_TRUE(surface);
            const std::optional<engine::platform::Image> image =
                imageFromSurface(std::move(surface), asked);
            ASSERT_TRUE(image);
            EXPECT_TRUE(image->opaque);
            EXPECT_EQ(image->format, asked);
            ASSERT_EQ(image->pixels.size(), 16u);
            for (std::size_t i = 0; i < kPixels.size(); ++i) {
                const std::uint8_t* pixel = &image->pixels[i * 4];
                std::uint32_t word = 0;
                std::memcpy(&word, pixel, sizeof word);
                const Rgb got = asked == PixelFormat::Rgba32
                                    ? Rgb{pixel[0], pixel[1], pixel[2]}
                                    : Rgb{std::uint8_t(word >> 16), std::uint8_t(word >> 8),
                                          std::uint8_t(word)};
                EXPECT_EQ(got.r, kPixels[i].r);
                EXPECT_EQ(got.g, kPixels[i].g);
                EXPECT_EQ(got.b, kPixels[i].b);
                if (asked == PixelFormat::Rgba32) {
                    EXPECT_EQ(pixel[3], 255);
                }
            }
        }
    }
}

// A colour key makes one colour see-through though the format has no alpha: such a picture is
// never taken as opaque, and its keyed pixel stays transparent.
TEST(SurfaceImage, AColourKeyedRgbPictureIsNotOpaque) {
    for (Uint32 format : {SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_INDEX8}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        OwnedSurface surface = surfaceOf(format);
        ASSERT_TRUE(surface);
        const Uint32 key =
            format == SDL_PIXELFORMAT_INDEX8
                ? 3u
                : SDL_MapRGB(surface->format, kPixels[3].r, kPixels[3].g, kPixels[3].b);
        ASSERT_EQ(SDL_SetColorKey(surface.get(), SDL_TRUE, key), 0);
        const std::optional<engine::platform::Image> image =
            imageFromSurface(std::move(surface), PixelFormat::Xrgb8888);
        ASSERT_TRUE(image);
        EXPECT_FALSE(image->opaque);
        EXPECT_EQ(image->format, PixelFormat::Rgba32);
        EXPECT_EQ(image->pixels[3], 255);
        EXPECT_EQ(image->pixels[15], 0);
    }
}

// A see-through RGBA picture, as most of the game's PNGs decode, is not copied: the image holds
// the decoded surface's own bytes for as long as it, or the texture made from it, needs them, and
// a copy of the image has bytes of its own.
TEST(SurfaceImage, ASeeThroughRgbaPictureKeepsItsDecodedBytesAndCopiesStandAlone) {
    OwnedSurface surface = surfaceOf(SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(surface);
    static_cast<std::uint8_t*>(surface->pixels)[15] = 0;
    const std::uint8_t* decoded = static_cast<const std::uint8_t*>(surface->pixels);

    std::optional<engine::platform::Image> image =
        imageFromSurface(std::move(surface), PixelFormat::Xrgb8888);
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->opaque);
    EXPECT_EQ(image->format, PixelFormat::Rgba32);
    EXPECT_EQ(image->pixels.data(), decoded);

    const engine::platform::Image copy = *image;
    image.reset();
    ASSERT_EQ(copy.pixels.size(), 16u);
    for (std::size_t i = 0; i < kPixels.size(); ++i) {
        EXPECT_EQ(copy.pixels[i * 4], kPixels[i].r);
        EXPECT_EQ(copy.pixels[i * 4 + 2], kPixels[i].b);
    }
    EXPECT_EQ(copy.pixels[15], 0);
}
