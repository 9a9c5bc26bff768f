/*
 * Drives the texture cache with real PNG files, a decoder that counts its calls and a renderer
 * that records live textures. The fixture installs these in the platform, and each test asks for
 * pictures at once or in the background, then delivers completions by polling or waiting.
 * Receivers write every completion into a shared list, which shows order, sharing and failures,
 * while their destructor count shows how long the cache keeps a target alive.
 */
#include "engine/resources/TextureCache.h"

#include "engine/backends/headless/RecordingRenderer.h"
#include "engine/backends/shared/SdlImageDecoder.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Runtime.h"
#include "engine/resources/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

using namespace engine;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

// The real decoder, counting how often it is asked.
class CountingDecoder : public platform::ImageDecoder {
public:
    std::optional<platform::Image> decode(const std::string& path) override {
        // Counting before the call is passed on means a decode that fails is counted too.
        ++atOnce;
        return real_.decode(path);
    }
    std::future<std::optional<platform::Image>> decodeAsync(const std::string& path) override {
        ++inBackground;
        return real_.decodeAsync(path);
    }

    int atOnce = 0;
    int inBackground = 0;

private:
    backends::SdlImageDecoder real_;
};

// One completion as its receiver saw it. The texture is a plain pointer that holds no reference,
// so it is good only while the cache or the pool keeps the texture.
struct Arrival {
    int request;
    Texture* texture;
    // Whether the cache already found this texture under its own key when the completion ran;
    // false for a failed load.
    bool cachedBeforeCall;
};

// A screen waiting for textures: notes each completion and counts its own destruction.
class Receiver : public Ref {
public:
    Receiver(std::vector<Arrival>* arrivals, int request)
        : arrivals_(arrivals), request_(request) {}
    ~Receiver() override { ++destroyed; }

    void loaded(Texture* texture) {
        // A failed load passes null, so the pointer is tested before its key is read.
        const bool cached =
            texture && TextureCache::instance().textureForKey(texture->getKey()) == texture;
        arrivals_->push_back({request_, texture, cached});
    }
    // Asks for "b.png" from inside a completion, then gives up its owner's reference when that
    // one arrives.
    void loadedThenAskAgain(Texture* texture) {
        loaded(texture);
        TextureCache::instance().addImageAsync("b.png", this, &Receiver::loadedThenLetGo);
    }
    void loadedThenLetGo(Texture* texture) {
        loaded(texture);
        // This may destroy the receiver, so it comes last and no member is touched after it.
        release();
    }

    // Static because it must outlive the receivers it counts. The fixture sets it back to zero, so
    // each test counts from its own start.
    static inline int destroyed = 0;

private:
    std::vector<Arrival>* arrivals_;
    int request_;
};

class TextureCacheTest : public ::testing::Test {
protected:
    // A fresh engine for each test; it ends with the fixture.
    engine::Runtime runtime;
    TextureCacheTest() : previousPlatform_(platform::current()) {
        platform::Platform headless = previousPlatform_;
        headless.renderer = &renderer;
        headless.images = &decoder;
        platform::install(headless);
        files().setResourceRoot(dir.path());
        // With this search path "a.png" is found as images/a.png below the root, so a short name
        // and a key differ.
        files().setSearchPaths({"images"});
        Receiver::destroyed = 0;
    }
    // Cached textures and those waiting in the pool go while the recording renderer is still
    // installed and alive, since members are destroyed only after this body.
    ~TextureCacheTest() override {
        cache.removeAllTextures();
        AutoreleasePool::instance().drain();
        platform::install(previousPlatform_);
    }

    static FileUtils& files() { return FileUtils::instance(); }
    // Writes images/<name> and returns the name to load it by.
    std::string image(const std::string& name, int width, int height, Color4B color = kRed) {
        // Writing to a name that is already there replaces the picture, which the reload test
        // uses.
        EXPECT_TRUE(testing_support::writePng(dir.file("images/" + name), width, height, color));
        return name;
    }
    // Asks for `name` on behalf of a new receiver that nobody else keeps.
    void request(const std::string& name, int id) {
        auto* receiver = new Receiver(&arrivals, id);
        cache.addImageAsync(name, receiver, &Receiver::loaded);
        // After this the pending request alone keeps the receiver, so its destruction shows when
        // the cache lets go.
        receiver->release();
    }

    testing_support::TempDir dir;
    backends::RecordingRenderer renderer;
    CountingDecoder decoder;
    TextureCache& cache = TextureCache::instance();
    std::vector<Arrival> arrivals;

private:
    platform::Platform previousPlatform_;
};

TEST_F(TextureCacheTest, LoadsOnceByFullPathAndLookupNeverLoads) {
    image("a.png", 3, 5);
    image("b.png", 2, 2);
    // The file exists by now, so null shows that a lookup does not turn to the disk.
    EXPECT_EQ(cache.textureForKey("a.png"), nullptr);

    Texture* a = cache.addImage("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getKey(), dir.file("images/a.png"));
    EXPECT_EQ(a->getContentSize(), Size(3, 5));
    EXPECT_EQ(renderer.textureSize(a->getId()), Size(3, 5));
    // The second request, the short name and the full path all give the same object, and the
    // decoder count below stays at 1.
    EXPECT_EQ(cache.addImage("a.png"), a);
    EXPECT_EQ(cache.textureForKey("a.png"), a);
    EXPECT_EQ(cache.textureForKey(a->getKey()), a);
    EXPECT_EQ(cache.textureForKey("b.png"), nullptr);
    EXPECT_EQ(decoder.atOnce, 1);
    EXPECT_EQ(cache.size(), 1u);

    // Removal takes the short name as well, although the key is the full path.
    cache.removeTextureForKey("a.png");
    EXPECT_EQ(cache.textureForKey("a.png"), nullptr);
    Texture* reloaded = cache.addImage("a.png");
    EXPECT_EQ(decoder.atOnce, 2);
    cache.removeTexture(reloaded);
    EXPECT_EQ(cache.size(), 0u);
    // The renderer's count is read after the drain, when references left in the pool are gone too.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(renderer.liveTextureCount(), 0u);
}

TEST_F(TextureCacheTest, AFailedLoadLogsAndItsBackgroundCompletionStillArrivesEmpty) {
    // An output stream does not create folders, so the folder must exist before the broken file is
    // written.
    std::filesystem::create_directories(dir.file("images"));
    std::ofstream(dir.file("images/broken.png")) << "not a picture";
    const struct {
        const char* name;
        const char* logged;
    } cases[] = {{"missing.png", "no image file"}, {"broken.png", "cannot decode image"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps the counts below to that case alone.
        testing_support::LogCapture log;
        arrivals.clear();
        EXPECT_EQ(cache.addImage(c.name), nullptr);
        // The same name now fails a second time, in the background. Its completion must arrive
        // with null, yet the log keeps the single line from the first try.
        request(c.name, 1);
        cache.waitForPendingLoads();
        ASSERT_EQ(arrivals.size(), 1u);
        EXPECT_EQ(arrivals[0].texture, nullptr);
        // Asked for twice, reported once.
        EXPECT_EQ(log.count(c.logged), 1);
        EXPECT_EQ(log.count(c.name), 1);
        EXPECT_EQ(cache.size(), 0u);
    }
}

TEST_F(TextureCacheTest, AMissingPictureIsReportedWithEveryFolderItWasLookedForIn) {
    // This replaces the fixture's single folder. No folder called extra is made here, and the
    // message must name it all the same, with the root itself last.
    FileUtils::instance().setSearchPaths({"images", "extra"});
    testing_support::LogCapture log;
    EXPECT_EQ(cache.addImage("missing.png"), nullptr);
    const std::string root = FileUtils::instance().getResourceRoot();
    EXPECT_TRUE(log.contains("no image file missing.png in " + root + "images/, " + root +
                             "extra/ or " + root))
        << (log.lines().empty() ? "" : log.lines().back());
}

TEST_F(TextureCacheTest, APictureMadeInMemoryIsFoundByItsName) {
    // Four bytes for each pixel, 2 * 3 * 4 = 24, all of them 255.
    const platform::Image made{2, 3, platform::PixelBytes(2 * 3 * 4, 255)};
    Texture* texture = cache.addImage("made.png", made);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache.textureForKey("made.png"), texture);
    // No file has this name, so the request can succeed only because the cache is looked at before
    // the disk.
    EXPECT_EQ(cache.addImage("made.png"), texture);
    EXPECT_EQ(texture->getContentSize(), Size(2, 3));
}

TEST_F(TextureCacheTest, CompletionsArriveInRequestOrderWhateverOrderTheDecodesFinishIn) {
    // The large file is still decoding while the small ones, the cached one and the missing one
    // are done: their completions wait behind it.
    Texture* cached = cache.addImage(image("cached.png", 6, 6));
    const std::vector<std::string> names = {image("large.png", 1600, 1600),
                                            image("small.png", 4, 4), "missing.png", "cached.png",
                                            image("tiny.png", 1, 1)};
    for (int i = 0; i < int(names.size()); ++i)
        request(names[std::size_t(i)], i);
    // Even the cached and the missing picture are not answered inside the request; completions
    // come only with a delivery.
    EXPECT_TRUE(arrivals.empty());
    EXPECT_EQ(cache.pendingLoadCount(), names.size());

    // Polling uses the plain delivery call instead of a wait for everything, so completions could
    // overtake each other if the cache let them. The limit of 30000 rounds with a sleep of 1 ms
    // ends a stuck run after 30 seconds or somewhat more.
    for (int polls = 0; cache.pendingLoadCount() > 0 && polls < 30000; ++polls) {
        cache.deliverCompletedLoads();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(arrivals.size(), names.size());
    for (int i = 0; i < int(names.size()); ++i)
        EXPECT_EQ(arrivals[std::size_t(i)].request, i);
    // The empty entry stands for missing.png, which arrives as null and is compared as a default
    // Size.
    const Size sizes[] = {{1600, 1600}, {4, 4}, {}, {6, 6}, {1, 1}};
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        Texture* texture = arrivals[i].texture;
        EXPECT_EQ(texture ? texture->getContentSize() : Size(), sizes[i]);
        EXPECT_EQ(arrivals[i].cachedBeforeCall, texture != nullptr);
    }
    EXPECT_EQ(arrivals[3].texture, cached);
}

TEST_F(TextureCacheTest, WaitingForTheNextLoadEndsOnceItCanBeDelivered) {
    EXPECT_FALSE(cache.waitForNextLoad(std::chrono::milliseconds(1))) << "nothing to wait for";
    request(image("large.png", 1600, 1600), 1);
    // The wait only reports that a load is ready. The receiver hears of it in the delivery that
    // follows.
    ASSERT_TRUE(cache.waitForNextLoad(std::chrono::seconds(60)));
    cache.deliverCompletedLoads();
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_NE(arrivals[0].texture, nullptr);
}

TEST_F(TextureCacheTest, RequestsForOneFileShareOneDecodeAndOneTexture) {
    image("a.png", 3, 3);
    request("a.png", 1);
    request("a.png", 2);
    // This request comes while the background decode is still undelivered. It takes over that
    // decode's result instead of starting another, hence one decode in the background and none at
    // once.
    Texture* now = cache.addImage("a.png");
    // By now the texture is cached, so this third request needs no decode and only queues a
    // completion.
    request("a.png", 3);
    cache.waitForPendingLoads();

    EXPECT_EQ(decoder.inBackground, 1);
    EXPECT_EQ(decoder.atOnce, 0);
    ASSERT_EQ(arrivals.size(), 3u);
    for (const Arrival& arrival : arrivals)
        EXPECT_EQ(arrival.texture, now);
    EXPECT_EQ(renderer.liveTextureCount(), 1u);
}

TEST_F(TextureCacheTest, TheTargetLivesUntilItsCompletionAndDiesAfterIt) {
    image("a.png", 2, 2);
    request("a.png", 1);
    // The request has already dropped its own reference, so a count of zero means the cache holds
    // the receiver.
    EXPECT_EQ(Receiver::destroyed, 0);
    cache.waitForPendingLoads();
    EXPECT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(Receiver::destroyed, 1);

    // A cached texture's completion waits for the next delivery all the same.
    request("a.png", 2);
    EXPECT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(Receiver::destroyed, 1);

    // Dropped completions are never called, and their targets are let go.
    cache.removeAllTextures();
    EXPECT_EQ(cache.pendingLoadCount(), 0u);
    // The second receiver died without being called: destroyed rises from 1 to 2 while arrivals
    // stays at 1.
    EXPECT_EQ(Receiver::destroyed, 2);
    cache.deliverCompletedLoads();
    EXPECT_EQ(arrivals.size(), 1u);
}

TEST_F(TextureCacheTest, ACompletionMayAskAgainAndDropItsLastOwner) {
    image("a.png", 2, 2);
    image("b.png", 5, 5);
    // Unlike in request(), the first reference is not released here; loadedThenLetGo gives it up.
    auto* screen = new Receiver(&arrivals, 1);
    cache.addImageAsync("a.png", screen, &Receiver::loadedThenAskAgain);

    cache.waitForPendingLoads();
    ASSERT_EQ(arrivals.size(), 1u);
    // The wait covers the loads pending when it began. The request for b.png, made inside the
    // completion, is left for the next wait, so a chain of requests cannot keep one wait going.
    EXPECT_EQ(cache.pendingLoadCount(), 1u);

    // The screen's own reference goes inside its last completion.
    cache.waitForPendingLoads();
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_EQ(arrivals[1].texture->getContentSize(), Size(5, 5));
    // Exactly one destruction shows that the cache's reference and the screen's own were each
    // dropped once.
    EXPECT_EQ(Receiver::destroyed, 1);
}

TEST_F(TextureCacheTest, ReloadAllRebuildsTheSameTexturesFromTheirFiles) {
    Texture* a = cache.addImage(image("a.png", 4, 4, kRed));
    Texture* gone = cache.addImage(image("gone.png", 3, 3));
    ASSERT_TRUE(a && gone);
    // Smoothing is set on the texture and not in the file, so the reload has to carry it over to
    // the new renderer texture.
    a->setAntiAliasTexParameters();
    const platform::TextureId before = a->getId();
    // The new picture has as many pixels as the old, 8 * 2 = 4 * 4 = 16, but another shape, so the
    // sizes below must come from the new file.
    image("a.png", 8, 2, kBlue);
    std::filesystem::remove(dir.file("images/gone.png"));

    testing_support::LogCapture log;
    cache.reloadAllTextures();
    EXPECT_EQ(cache.textureForKey("a.png"), a);
    EXPECT_EQ(a->getContentSize(), Size(8, 2));
    // The Texture object stays, so pointers held elsewhere remain good, while the renderer's
    // texture behind it is a new one.
    EXPECT_NE(a->getId(), before);
    EXPECT_EQ(renderer.textureSize(a->getId()), Size(8, 2));
    EXPECT_TRUE(renderer.isTextureSmooth(a->getId()));
    // A file that went away keeps the texture it had.
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(gone->getContentSize(), Size(3, 3));
    EXPECT_EQ(log.count("no image file"), 1);
    // Two and not three: the renderer texture that a.png had before was freed.
    EXPECT_EQ(renderer.liveTextureCount(), 2u);
}

} // namespace
