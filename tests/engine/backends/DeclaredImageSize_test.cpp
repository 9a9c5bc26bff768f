#include "engine/backends/shared/DeclaredImageSize.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// The size the file at `path` declares, read as the decoder reads it.
std::optional<engine::backends::DeclaredImageSize> declaredImageSize(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    const auto size = engine::backends::declaredImageSize(file);
    if (file)
        SDL_RWclose(file);
    return size;
}

// A JPEG's markers up to its first frame header, declaring `width` x `height`: the start of
// image, an APP0 segment, padding before a baseline frame, and nothing after.
std::string jpegHeader(int width, int height, unsigned char frame = 0xc0) {
    std::string bytes = "\xff\xd8";
    bytes += std::string("\xff\xe0\x00\x04JF", 6);
    bytes += std::string("\xff\xff", 2);
    bytes += char(frame);
    bytes += std::string("\x00\x11\x08", 3);
    bytes += char(height >> 8);
    bytes += char(height & 0xff);
    bytes += char(width >> 8);
    bytes += char(width & 0xff);
    return bytes;
}

// A PNG's signature and IHDR chunk declaring `width` x `height`, and no pixels.
std::string pngHeader(long width, long height) {
    std::string bytes("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR", 16);
    for (const long side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += char((side >> shift) & 0xff);
    return bytes;
}

} // namespace

TEST(DeclaredImageSize, ReadsPngAndJpegHeadersWithoutThePixels) {
    testing_support::TempDir dir;
    ASSERT_TRUE(testing_support::writePng(dir.file("real.png"), 3, 7, engine::Color4B{}));
    std::ofstream(dir.file("huge.png"), std::ios::binary) << pngHeader(20000, 20000);
    std::ofstream(dir.file("wide.jpg"), std::ios::binary) << jpegHeader(9000, 12);
    std::ofstream(dir.file("progressive.jpg"), std::ios::binary) << jpegHeader(40, 30, 0xc2);
    const struct {
        const char* name;
        long width;
        long height;
    } cases[] = {{"real.png", 3, 7},
                 {"huge.png", 20000, 20000},
                 {"wide.jpg", 9000, 12},
                 {"progressive.jpg", 40, 30}};
    for (const auto& c : cases) {
        const auto size = declaredImageSize(dir.file(c.name));
        ASSERT_TRUE(size) << c.name;
        EXPECT_EQ(size->width, c.width) << c.name;
        EXPECT_EQ(size->height, c.height) << c.name;
    }
}

TEST(DeclaredImageSize, OtherFilesAndBrokenHeadersDeclareNothing) {
    testing_support::TempDir dir;
    std::ofstream(dir.file("text.png")) << "not a picture";
    std::ofstream(dir.file("cut.png"), std::ios::binary) << pngHeader(5, 5).substr(0, 20);
    std::ofstream(dir.file("cut.jpg"), std::ios::binary) << jpegHeader(5, 5).substr(0, 12);
    // A Huffman table segment shares the frame markers' range but holds no size.
    std::ofstream(dir.file("tables.jpg"), std::ios::binary) << jpegHeader(5, 5, 0xc4);
    for (const char* name : {"missing.png", "text.png", "cut.png", "cut.jpg", "tables.jpg"})
        EXPECT_FALSE(declaredImageSize(dir.file(name))) << name;
}
