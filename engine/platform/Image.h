#pragma once

#include "engine/platform/PixelBytes.h"

namespace engine::platform {

// How an image's four bytes a pixel are laid out.
enum class PixelFormat {
    // Bytes R, G, B, A.
    Rgba32,
    // One 32-bit word 0x??RRGGBB a pixel in the machine's byte order, the top byte unused: the
    // layout of the software renderer's frames, so an opaque picture is copied onto them as is.
    Xrgb8888,
};

// Decoded pixels, 4 bytes a pixel, rows from the top of the picture down.
struct Image {
    int width = 0;
    int height = 0;
    PixelBytes pixels;
    PixelFormat format = PixelFormat::Rgba32;
    // Every pixel's alpha is 255 (found once, when the picture is decoded): it may be drawn as a
    // plain copy. Never set for a picture with one pixel that is not fully opaque.
    bool opaque = false;

    bool empty() const { return width <= 0 || height <= 0; }
};

} // namespace engine::platform
