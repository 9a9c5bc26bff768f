/*
 * Checks the texture helpers against the engine's shared texture cache. A load stores the texture
 * under the file's full path, a later request gets the same object back, and a release removes the
 * entry. The stage supplies the running engine and a folder for the pictures the tests write.
 */
#include "Classes/kit/ResourceUtil.h"
#include "tests/game/kit/KitStage.h"
#include "tests/support/LogCapture.h"

#include "engine/resources/Texture.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <string>

using engine::TextureCache;

namespace {

class ResourceUtilTest : public kit_testing::KitStage {};

TEST_F(ResourceUtilTest, LooksUpTheCacheAndLoadsOnlyWhatIsMissing) {
    const std::string file = image("picture.png", 1, 2);
    // Writing the picture does not load it, so the entry found further down comes from the
    // helper's own load.
    ASSERT_EQ(TextureCache::instance().textureForKey(file), nullptr);
    engine::Texture* loaded = ResourceUtil::getTexureFromCache(file.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getContentSize(),
              engine::Size(kit_testing::kFrameWidth, 2 * kit_testing::kFrameHeight));
    EXPECT_EQ(TextureCache::instance().textureForKey(file), loaded);
    // Comparing pointers shows that the cached texture is reused; a second load would give another
    // object.
    EXPECT_EQ(ResourceUtil::getTexureFromCache(file.c_str()), loaded);
    EXPECT_EQ(ResourceUtil::getTexureFromFile(file.c_str()), loaded);
}

TEST_F(ResourceUtilTest, AMissingPictureYieldsNull) {
    testing_support::LogCapture log;
    const std::string missing = harness.rootDir() + "/pictures/none.png";
    EXPECT_EQ(ResourceUtil::getTexureFromCache(missing.c_str()), nullptr);
    EXPECT_EQ(ResourceUtil::getTexureFromFile(missing.c_str()), nullptr);
    EXPECT_EQ(ResourceUtil::getTexureFromCache(nullptr), nullptr);
    // A failed load leaves no entry behind. The count can be zero because the stage itself puts no
    // texture in the cache.
    EXPECT_EQ(TextureCache::instance().size(), 0u);
}

TEST_F(ResourceUtilTest, ReleasingForgetsTheTextureButSpritesKeepShowingIt) {
    const std::string first = image("first.png", 1, 1);
    const std::string second = image("second.png", 1, 1);
    engine::Texture* byName = ResourceUtil::getTexureFromFile(first.c_str());
    engine::Texture* byObject = ResourceUtil::getTexureFromFile(second.c_str());
    ASSERT_NE(byName, nullptr);
    ASSERT_NE(byObject, nullptr);
    // The sprite has to keep the texture alive by itself once the cache has let go of it.
    engine::Sprite* shown = engine::Sprite::createWithTexture(byName);
    panel->addChild(shown);

    ResourceUtil::releaseTextureByName(first.c_str());
    // No sprite uses this texture, so byObject may be dangling from here on; the check below goes
    // by path and does not touch it.
    ResourceUtil::releaseTextureByTexture(byObject);
    EXPECT_EQ(TextureCache::instance().textureForKey(first), nullptr);
    EXPECT_EQ(TextureCache::instance().textureForKey(second), nullptr);
    harness.frame();
    EXPECT_EQ(shown->getTexture()->getPixelsWide(), int(kit_testing::kFrameWidth));
    // Nothing is checked afterwards: returning normally from a null name is the whole result.
    ResourceUtil::releaseTextureByName(nullptr);
}

} // namespace
