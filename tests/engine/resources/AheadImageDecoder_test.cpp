#include "engine/resources/AheadImageDecoder.h"

#include "engine/backends/shared/SdlImageDecoder.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <filesystem>

using engine::AheadImageDecoder;
using engine::Color4B;

namespace {

const Color4B kRed{255, 0, 0, 255};
const Color4B kBlue{0, 0, 255, 255};

// The first pixel's red byte, or -1 for no picture.
int redOf(const std::optional<engine::platform::Image>& image) {
    return image ? image->pixels[0] : -1;
}

} // namespace

// A picture decoded ahead is the one handed out, even once its file has changed or gone, and only
// once: the next ask reads the file as it is then. Other files go to the decoder at once.
TEST(AheadImageDecoder, HandsOutEachPictureDecodedAheadOnceAndDecodesTheRest) {
    testing_support::TempDir dir;
    ASSERT_TRUE(testing_support::writePng(dir.file("a.png"), 2, 2, kRed));
    ASSERT_TRUE(testing_support::writePng(dir.file("b.png"), 2, 2, kRed));
    ASSERT_TRUE(testing_support::writePng(dir.file("other.png"), 2, 2, kBlue));
    engine::backends::SdlImageDecoder files(engine::platform::PixelFormat::Rgba32, 1);
    AheadImageDecoder decoder(files);
    decoder.decodeAhead({dir.file("a.png"), dir.file("b.png")});
    ASSERT_TRUE(testing_support::writePng(dir.file("a.png"), 2, 2, kBlue));
    std::filesystem::remove(dir.file("b.png"));

    EXPECT_EQ(redOf(decoder.decode(dir.file("a.png"))), 255);
    EXPECT_EQ(redOf(decoder.decode(dir.file("a.png"))), 0);
    EXPECT_EQ(redOf(decoder.decodeAsync(dir.file("b.png")).get()), 255);
    EXPECT_EQ(redOf(decoder.decodeAsync(dir.file("b.png")).get()), -1);
    EXPECT_EQ(redOf(decoder.decode(dir.file("other.png"))), 0);
    EXPECT_EQ(redOf(decoder.decodeAsync(dir.file("other.png")).get()), 0);
}

// A file that could not be decoded ahead is tried again when it is asked for.
TEST(AheadImageDecoder, AFileThatFailedAheadIsDecodedWhenAskedFor) {
    testing_support::TempDir dir;
    engine::backends::SdlImageDecoder files(engine::platform::PixelFormat::Rgba32, 1);
    AheadImageDecoder decoder(files);
    decoder.decodeAhead({dir.file("late.png")});
    ASSERT_TRUE(testing_support::writePng(dir.file("late.png"), 2, 2, kRed));
    EXPECT_EQ(redOf(decoder.decode(dir.file("late.png"))), 255);
}
