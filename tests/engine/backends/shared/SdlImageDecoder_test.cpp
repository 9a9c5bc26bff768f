/*
 * Writes small files into a temporary folder and decodes them, mostly through both decode() and
 * decodeAsync(), which have to agree. The background call returns a future, and get() waits for
 * the worker's answer. The tests cover when the threads start, the order of the bytes, what a bad
 * file gives, what happens to queued work at destruction, the limit on size and the choice of
 * pixel format.
 */
#include "engine/backends/shared/SdlImageDecoder.h"
#include "engine/platform/Runtime.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

using engine::Color4B;
using engine::backends::SdlImageDecoder;

namespace {

// Rows from the top, left to right. The four differ in colour and alpha, so a flipped row or
// swapped channel shows up.
const std::vector<Color4B> kQuadrants = {
    {255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 255}, {10, 20, 30, 0}};

void expectQuadrants(const std::optional<engine::platform::Image>& image) {
    // A failed ASSERT leaves only this helper, not the test that called it. It comes first because
    // the lines below read through the optional.
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 2);
    ASSERT_EQ(image->height, 2);
    // Bytes R, G, B, A, rows from the top; a fully transparent pixel keeps its colour.
    const engine::platform::PixelBytes expected = {255, 0, 0,   255, 0,  255, 0,  128,
                                                   0,   0, 255, 255, 10, 20,  30, 0};
    EXPECT_EQ(image->pixels, expected);
}

} // namespace

// Linux lists one entry in this folder for each thread of the process, so counting entries counts
// threads.
static long threadsOfThisProcess() {
    return long(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                              std::filesystem::directory_iterator()));
}

// A decoder that has never been asked for a background decode leaves the process with one
// thread, so tests and tools may fork it safely.
TEST(SdlImageDecoder, StartsItsThreadsWithTheFirstBackgroundDecode) {
    testing_support::TempDir dir;
    ASSERT_TRUE(testing_support::writePng(dir.file("a.png"), 2, 2, Color4B{1, 2, 3, 255}));
    // Taken before the decoder exists, so a thread started by its constructor would be noticed
    // too.
    const long before = threadsOfThisProcess();
    SdlImageDecoder decoder(engine::platform::PixelFormat::Rgba32, 2);
    EXPECT_TRUE(decoder.decode(dir.file("a.png")));
    EXPECT_EQ(threadsOfThisProcess(), before);
    EXPECT_TRUE(decoder.decodeAsync(dir.file("a.png")).get());
    // The second constructor argument is the number of workers. A single background request starts
    // both of them, not one per request.
    EXPECT_EQ(threadsOfThisProcess(), before + 2);
}

TEST(SdlImageDecoder, DecodesRgbaBytesRowsFromTheTopAtOnceAndInTheBackground) {
    testing_support::TempDir dir;
    ASSERT_TRUE(testing_support::writePng(dir.file("q.png"), 2, 2, kQuadrants));
    SdlImageDecoder decoder;
    expectQuadrants(decoder.decode(dir.file("q.png")));
    expectQuadrants(decoder.decodeAsync(dir.file("q.png")).get());
}

TEST(SdlImageDecoder, MissingOrUnreadableFilesGiveNoImage) {
    testing_support::TempDir dir;
    std::ofstream(dir.file("text.png")) << "not a picture";
    std::ofstream(dir.file("empty.png"));
    SdlImageDecoder decoder;
    for (const char* name : {"missing.png", "text.png", "empty.png"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(decoder.decode(dir.file(name)));
        // A failure travels through the future as an empty optional; an exception here would be
        // rethrown by get() and fail the test.
        EXPECT_FALSE(decoder.decodeAsync(dir.file(name)).get());
    }
}

TEST(SdlImageDecoder, EveryQueuedDecodeIsAnsweredWhenTheDecoderGoesAway) {
    testing_support::TempDir dir;
    ASSERT_TRUE(testing_support::writePng(dir.file("big.png"), 800, 800, Color4B{1, 2, 3, 255}));
    std::vector<std::future<std::optional<engine::platform::Image>>> results;
    {
        // One worker with twenty large pictures will most likely still have some queued when the
        // block ends and the decoder is destroyed.
        SdlImageDecoder decoder(engine::platform::PixelFormat::Rgba32, 1);
        for (int i = 0; i < 20; ++i)
            results.push_back(decoder.decodeAsync(dir.file("big.png")));
    }
    // Each one finished or was abandoned; none is left broken.
    for (auto& result : results) {
        // Waiting for zero seconds only asks whether the answer is there, so destruction must have
        // settled every future.
        ASSERT_EQ(result.wait_for(std::chrono::seconds(0)), std::future_status::ready);
        // A promise dropped without an answer would make get() throw. An abandoned decode may give
        // an empty result, so the value is not checked.
        EXPECT_NO_THROW(result.get());
    }
}

TEST(SdlImageDecoder, PicturesOfMoreThan8192PixelsOnASideAreRefusedAndLogged) {
    engine::Runtime runtime;
    testing_support::TempDir dir;
    ASSERT_TRUE(testing_support::writePng(dir.file("wide.png"), 8193, 1, Color4B{}));
    ASSERT_TRUE(testing_support::writePng(dir.file("tall.png"), 1, 8193, Color4B{}));
    // Only a header: a decoder that trusted it would set out to allocate 1.6 GB.
    std::ofstream(dir.file("huge.png"), std::ios::binary)
        << std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x4e\x20\x00\x00\x4e\x20", 24);
    // huge.png claims 0x4e20 = 20000 pixels each way, and 20000 * 20000 * 4 bytes is the 1.6 GB.
    // Its length of 24 is given outright because the text contains zero bytes, where the string
    // would otherwise end.
    SdlImageDecoder decoder;
    for (const char* name : {"wide.png", "tall.png", "huge.png"}) {
        SCOPED_TRACE(name);
        // A new capture for each file, so the count of 2 below is one line from each way of
        // decoding.
        testing_support::LogCapture log;
        EXPECT_FALSE(decoder.decode(dir.file(name)));
        EXPECT_FALSE(decoder.decodeAsync(dir.file(name)).get());
        EXPECT_EQ(log.count("more than 8192 on a side"), 2);
    }
}

TEST(SdlImageDecoder, APictureOf8192PixelsOnASideIsDecoded) {
    testing_support::TempDir dir;
    // The limit itself is allowed: 8192 passes where 8193 was refused. The other side is kept at 2
    // so that the picture stays small.
    ASSERT_TRUE(testing_support::writePng(dir.file("edge.png"), 8192, 2, Color4B{1, 2, 3, 255}));
    // The decoder is a temporary that is gone after this statement, so the image must not depend
    // on it.
    const std::optional<engine::platform::Image> image =
        SdlImageDecoder().decode(dir.file("edge.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 8192);
}

TEST(SdlImageDecoder, OnlyAPictureWithNoPixelLessThanOpaqueComesOutOpaqueInTheFormatAsked) {
    using engine::platform::PixelFormat;
    struct Case {
        const char* what;
        Color4B last; // the bottom-right pixel; the others are opaque
        bool opaque;
    };
    const Case cases[] = {
        {"every pixel opaque", {10, 20, 30, 255}, true},
        {"one pixel at 254", {10, 20, 30, 254}, false},
        {"one pixel transparent", {10, 20, 30, 0}, false},
    };
    testing_support::TempDir dir;
    SdlImageDecoder decoder(PixelFormat::Xrgb8888);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Color4B> pixels = {
            {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, c.last};
        // Each case overwrites the same file. That works because get() has waited for the
        // background decode of the case before.
        ASSERT_TRUE(testing_support::writePng(dir.file("p.png"), 2, 2, pixels));
        for (const std::optional<engine::platform::Image>& image :
             {decoder.decode(dir.file("p.png")), decoder.decodeAsync(dir.file("p.png")).get()}) {
            ASSERT_TRUE(image);
            EXPECT_EQ(image->opaque, c.opaque);
            ASSERT_EQ(image->pixels.size(), 16u);
            // One pixel below 255 is enough to lose the opaque format, and the image falls back to
            // RGBA whatever was asked. Byte 15 is the alpha of the fourth pixel, 3 * 4 + 3, and
            // must keep its exact value, 254 included.
            if (!c.opaque) {
                EXPECT_EQ(image->format, PixelFormat::Rgba32);
                EXPECT_EQ(image->pixels[15], c.last.a);
                continue;
            }
            EXPECT_EQ(image->format, PixelFormat::Xrgb8888);
            for (std::size_t i = 0; i < pixels.size(); ++i) {
                std::uint32_t word = 0;
                // This format is defined on whole 32-bit words, so the bytes are copied into one
                // rather than compared singly; their order in memory depends on the machine.
                std::memcpy(&word, &image->pixels[i * 4], sizeof word);
                // The top byte carries no colour and is masked off. The last pixel, {10, 20, 30},
                // gives 0x0a141e.
                EXPECT_EQ(word & 0xffffffu, std::uint32_t(pixels[i].r) << 16 |
                                                std::uint32_t(pixels[i].g) << 8 | pixels[i].b);
            }
        }
    }
}
