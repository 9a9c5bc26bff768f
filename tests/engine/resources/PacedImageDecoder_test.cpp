/*
 * Runs the texture cache over an SDL decoder wrapped in a paced one, so the tests decide when
 * decoding happens. Requests go from the cache into the paced queue, decodeFor works part of that
 * queue off, and deliverCompletedLoads then hands finished textures to the receiver, which records
 * their keys. Both steps are needed before anything arrives. The last test drops the cache and
 * looks at the future that the decoder hands out directly.
 */
#include "engine/resources/PacedImageDecoder.h"

#include "engine/backends/headless/RecordingRenderer.h"
#include "engine/backends/shared/SdlImageDecoder.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Runtime.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// A budget of zero makes a slice as short as it can be, so whatever it still decodes is the
// guaranteed minimum.
constexpr std::chrono::microseconds kNoTime{0};

// A screen waiting for textures, noting the name of each that arrives.
class Receiver : public Ref {
public:
    explicit Receiver(std::vector<std::string>* arrived) : arrived_(arrived) {}
    void loaded(Texture* texture) { arrived_->push_back(texture ? texture->getKey() : "none"); }

private:
    std::vector<std::string>* arrived_;
};

// The texture cache over a paced decoder, as the page has it.
class PacedImageDecoderTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    PacedImageDecoderTest() : previousPlatform_(platform::current()) {
        // The page is a copy of the current platform with two parts swapped, so its other services
        // stay as they were.
        platform::Platform page = previousPlatform_;
        page.renderer = &renderer;
        page.images = &paced;
        platform::install(page);
        FileUtils::instance().setResourceRoot(dir.path());
        for (const char* name : {"a.png", "b.png", "c.png"})
            EXPECT_TRUE(testing_support::writePng(dir.file(name), 2, 2, {0, 0, 255, 255}));
    }
    // The body runs before the members are destroyed, so textures are let go while this renderer
    // is still installed. Only then does the earlier platform return.
    ~PacedImageDecoderTest() override {
        cache.removeAllTextures();
        AutoreleasePool::instance().drain();
        platform::install(previousPlatform_);
    }

    void requestAll() {
        auto* receiver = new Receiver(&arrived);
        for (const char* name : {"a.png", "b.png", "c.png"})
            cache.addImageAsync(name, receiver, &Receiver::loaded);
        // The requests hold the receiver from here on; loaded is called on it long after this
        // reference is gone.
        receiver->release();
    }
    std::string path(const char* name) { return dir.file(name); }

    testing_support::TempDir dir;
    backends::RecordingRenderer renderer;
    backends::SdlImageDecoder real;
    PacedImageDecoder paced{real};
    TextureCache& cache = TextureCache::instance();
    std::vector<std::string> arrived;

private:
    platform::Platform previousPlatform_;
};

TEST_F(PacedImageDecoderTest, NothingDecodesUntilASliceAndEachSliceDecodesAtLeastOneInOrder) {
    requestAll();
    cache.deliverCompletedLoads();
    EXPECT_TRUE(arrived.empty());
    EXPECT_EQ(paced.queuedCount(), 3u);

    const std::vector<std::vector<std::string>> afterEachSlice = {
        {path("a.png")},
        {path("a.png"), path("b.png")},
        {path("a.png"), path("b.png"), path("c.png")}};
    for (const std::vector<std::string>& expected : afterEachSlice) {
        paced.decodeFor(kNoTime);
        cache.deliverCompletedLoads();
        EXPECT_EQ(arrived, expected);
    }
    EXPECT_EQ(paced.queuedCount(), 0u);
}

TEST_F(PacedImageDecoderTest,
       APictureWantedByNameWhileQueuedIsDecodedAtOnceAndStillArrivesInOrder) {
    requestAll();
    Texture* now = cache.addImage("c.png");
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->getContentSize(), Size(2, 2));
    // Only c.png left the queue, 3 - 1 = 2. Its completion still waits behind a.png and b.png, so
    // the delivery below brings nothing.
    EXPECT_EQ(paced.queuedCount(), 2u);
    cache.deliverCompletedLoads();
    EXPECT_TRUE(arrived.empty());

    // A wait for every load does not wait for a slice that never comes.
    cache.waitForPendingLoads();
    EXPECT_EQ(arrived, (std::vector<std::string>{path("a.png"), path("b.png"), path("c.png")}));
    EXPECT_EQ(renderer.liveTextureCount(), 3u);
}

TEST(PacedImageDecoder, DecodesStillQueuedWhenItGoesAreAnsweredWithNoImage) {
    backends::SdlImageDecoder real;
    std::future<std::optional<platform::Image>> pending;
    {
        PacedImageDecoder paced(real);
        pending = paced.decodeAsync("never-decoded.png");
    }
    // A wait of zero seconds only asks whether the answer is there, so an unanswered future fails
    // the test instead of hanging it in get().
    ASSERT_EQ(pending.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_FALSE(pending.get().has_value());
}

} // namespace
