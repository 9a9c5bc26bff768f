// The settings screen as a player meets it: its pictures, the mark beside the stored colour
// style, the style buttons, the sound and vibration toggles with their click, and the ways back
// to the home menu, all over the real settings file.
#include "Classes/board/DotImages.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/board/GameDotSprite.h"
#include "Classes/kit/KdAbstractButton.h"
#include "Classes/kit/KdTiledButton.h"
#include "Classes/menus/HomeLayer.h"
#include "Classes/screens/SettingScene.h"
#include "Classes/screens/TextFieldTTFAction.h"
#include "Classes/services/AudioConfigUtil.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/resources/Texture.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/StoredSettings.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/game/screens/SettingStage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using engine::Point;
using settings_testing::SettingStage;

namespace {

// Gives the file name after the last slash of the texture key. A key without a slash comes back
// whole, because npos + 1 wraps to 0. A node that is no sprite, or has no texture, gives "", which
// is what the nickname editor's row in the layout table expects.
std::string pictureOf(const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    if (!sprite || !sprite->getTexture())
        return "";
    const std::string& key = sprite->getTexture()->getKey();
    return key.substr(key.find_last_of('/') + 1);
}

const char* const kStyleKey = "dot_color_type";
// The mark's height beside each style's button.
constexpr float kMarkY[] = {580, 477, 374, 271};

// Children are compared with the table index by index, so the test pins the drawing order as well
// as the places. A picture added to the screen needs its row at the same index here.
TEST(SettingScene, LaysOutItsPicturesInOrder) {
    SettingStage stage;
    SettingScene* screen = stage.open();
    ASSERT_NE(screen, nullptr);
    const struct {
        const char* picture;
        Point anchor;
        Point position;
        int tag;
    } rows[] = {
        {"ic_game_background.png", {0.5f, 0.5f}, {320, 480}, -1},
        {"ic_setting_title.png", {0.5f, 1}, {320, 920}, -1},
        {"ic_back.png", {0, 0.5f}, {35, 874}, -1},
        {"ic_s_your_nick_name.png", {0.5f, 1}, {320, 792}, -1},
        // The nickname editor, a layer over the whole screen.
        {"", {0.5f, 0.5f}, {0, 0}, -1},
        {"ic_s_color_mode.png", {0.5f, 1}, {320, 660}, -1},
        {"ic_s_selected.png", {0.5f, 0.5f}, {590, 580}, SettingScene::kSelectedSymbolTag},
        {"ic_s_color_mode_1.png", {0.5f, 1}, {320, 612}, -1},
        {"ic_s_color_mode_2.png", {0.5f, 1}, {320, 512}, -1},
        {"ic_s_color_mode_3.png", {0.5f, 1}, {320, 412}, -1},
        {"ic_s_color_mode_4.png", {0.5f, 1}, {320, 312}, -1},
        {"ic_s_sound.png", {0.5f, 0.5f}, {201, 217}, -1},
        {"ic_s_vibration.png", {0.5f, 0.5f}, {441, 217}, -1},
        {"ic_s_toggle_button.png", {0.5f, 0.5f}, {201, 150}, SettingScene::kSoundButtonTag},
        {"ic_s_toggle_button.png", {0.5f, 0.5f}, {441, 150}, SettingScene::kVibrationButtonTag},
    };
    const std::vector<engine::Node*>& children = screen->getChildren();
    // This has to stop the test on a mismatch, since the loop below indexes rows by the number of
    // children and would read past the table if there were more of them.
    ASSERT_EQ(children.size(), std::size(rows));
    for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(rows[i].picture);
        EXPECT_EQ(pictureOf(children[i]), rows[i].picture);
        EXPECT_EQ(children[i]->getAnchorPoint(), rows[i].anchor);
        EXPECT_EQ(children[i]->getPosition(), rows[i].position);
        EXPECT_EQ(children[i]->getTag(), rows[i].tag);
    }
    // Index 4 is the table's row with the empty picture name, where the type is the one thing left
    // to tell the editor by.
    EXPECT_NE(dynamic_cast<TextFieldTTFAction*>(children[4]), nullptr);
    EXPECT_EQ(stage.harness.hostMethods().count("showAdAtBottom"), 1);
}

// Styles 0 to 3 put the mark beside their buttons. The stored 7 is outside that range and pins the
// fallback height of 560, which belongs to none of the four.
TEST(SettingScene, TheMarkStandsBesideTheStoredStyle) {
    const struct {
        int stored;
        float y;
    } cases[] = {{0, 580}, {1, 477}, {2, 374}, {3, 271}, {7, 560}};
    for (const auto& c : cases) {
        SCOPED_TRACE("stored style " + std::to_string(c.stored));
        SettingStage stage;
        // Saved after the stage exists, so that it goes into this run's settings, and before open,
        // so that the new screen finds it.
        AudioConfigUtil().saveDotColorStyle(c.stored);
        SettingScene* screen = stage.open();
        EXPECT_EQ(screen->getChildByTag(SettingScene::kSelectedSymbolTag)->getPosition(),
                  Point(590, c.y));
    }
}

// Each style chosen on the screen clicks, moves the mark, is on disk at once and is the style of
// the next board put on the stage.
TEST(SettingScene, EachStyleButtonStoresTheStyleTheNextBoardDraws) {
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("colour mode button " + std::to_string(n));
        SettingStage stage({640, 960, true});
        // The starting style always differs from the one about to be tapped, so the mark really
        // has to move: button 1 starts from style 3, the others from style 0.
        AudioConfigUtil().saveDotColorStyle(n == 1 ? 3 : 0);
        SettingScene* screen = stage.open();
        stage.tapOn(stage.colorModeButton(n));
        EXPECT_EQ(stage.clicks(), 1);
        EXPECT_EQ(screen->getChildByTag(SettingScene::kSelectedSymbolTag)->getPosition(),
                  Point(590, kMarkY[n - 1]));
        // Buttons count from 1 and stored styles from 0, so button 3 stores "2". The value is read
        // from the file again, which shows that the tap alone wrote it.
        EXPECT_EQ(stage.storedValue(kStyleKey), std::to_string(n - 1));
        const std::string shot = testing_support::Harness::screenshotPath(
            "settings_style_" + std::to_string(n) + ".png");
        ASSERT_TRUE(stage.harness.capturePng(shot)) << shot;

        // The board is handed no style here; it has to find the stored one itself. Each dot is
        // then compared with the picture DotImages names for style n - 1 and that dot's own colour
        // type, so the random colours of a board do not matter.
        board_testing::loadDotPictures();
        engine::Scene* scene = engine::Scene::create();
        GameAreaLayer* board = GameAreaLayer::create();
        scene->addChild(board);
        stage.harness.run(scene);
        for (const auto& dot : board->getDots())
            ASSERT_EQ(pictureOf(dot.get()), DotImages::dotImage(n - 1, dot->getDotColorType()));
    }
}

TEST(SettingScene, TheStyleAlreadyChosenClicksAndIsWrittenAgain) {
    SettingStage stage;
    AudioConfigUtil().saveDotColorStyle(1);
    stage.open();
    const std::string file = engine::StoredSettings::instance().getFilePath();
    // With the file gone after the screen has opened, finding it again after the tap proves a
    // write, even though the value is still 1. Comparing values alone could not tell a rewrite
    // from no write at all.
    ASSERT_TRUE(std::filesystem::remove(file));
    stage.tapOn(stage.colorModeButton(2));
    EXPECT_EQ(stage.clicks(), 1);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(stage.storedValue(kStyleKey), "1");
}

// The click comes before the change, so it is heard going off and not coming on.
TEST(SettingScene, TheSoundToggleFlipsTheEffectsAndClicksOnlyWhileTheyWereOn) {
    // Frame 0 shows on and frame 1 off. The click counts are running totals: starting with effects
    // on, the first press is heard (1) and the second, made while they are off, adds nothing
    // (still 1). Starting with them off, the first press is silent (0) and the second is heard
    // (1).
    const struct {
        bool startOn;
        int firstFrame;
        std::vector<int> frames;
        std::vector<std::string> stored;
        std::vector<int> clicks;
    } cases[] = {
        {true, 0, {1, 0}, {"false", "true"}, {1, 1}},
        {false, 1, {0, 1}, {"true", "false"}, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startOn ? "effects on" : "effects off");
        SettingStage stage;
        AudioConfigUtil().savePlayEffectStatus(c.startOn);
        stage.open();
        KdAbstractButton* toggle = stage.toggle(SettingScene::kSoundButtonTag);
        EXPECT_EQ(SettingStage::frameOnShow(toggle), c.firstFrame);
        for (std::size_t press = 0; press < c.frames.size(); ++press) {
            stage.tapOn(toggle);
            EXPECT_EQ(SettingStage::frameOnShow(toggle), c.frames[press]);
            EXPECT_EQ(stage.storedValue("isShouldPlayEffectAudio"), c.stored[press]);
            EXPECT_EQ(stage.clicks(), c.clicks[press]);
        }
    }
}

// Unlike the sound toggle, this one clicks in both directions, because its setting has no say in
// whether effects play. Both cases therefore expect exactly one click after one press.
TEST(SettingScene, TheVibrationToggleFlipsTheStoredWishWithAClick) {
    const struct {
        bool startOn;
        int firstFrame;
        int frameAfter;
        const char* storedAfter;
    } cases[] = {{false, 1, 0, "true"}, {true, 0, 1, "false"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startOn ? "vibration on" : "vibration off");
        SettingStage stage;
        AudioConfigUtil().saveVibrationStatus(c.startOn);
        stage.open();
        KdAbstractButton* toggle = stage.toggle(SettingScene::kVibrationButtonTag);
        EXPECT_EQ(SettingStage::frameOnShow(toggle), c.firstFrame);
        stage.tapOn(toggle);
        EXPECT_EQ(SettingStage::frameOnShow(toggle), c.frameAfter);
        EXPECT_EQ(stage.storedValue("is_should_vibration"), c.storedAfter);
        EXPECT_EQ(stage.clicks(), 1);
    }
}

// Finding the home layer is not enough, as the fade may already be holding it; the running scene
// must also have stopped being a transition.
bool showsHomeMenu(const testing_support::Harness& harness) {
    return harness.find<HomeLayer>() != nullptr &&
           dynamic_cast<engine::TransitionFade*>(harness.runningScene()) == nullptr;
}

// The back button works at once, the back key only from a second after entering; either one
// clicks and fades to a new home menu over 1.0 s, the settings screen leaving the stage at its end.
TEST(SettingScene, TheBackButtonAndTheBackKeyFadeToTheHomeMenuInOneSecond) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "back button");
        SettingStage stage;
        // Kept, to see it leave the stage.
        engine::RefPtr<SettingScene> screen(stage.open());
        if (byKey) {
            // 0.9 s is still inside the one-second wait, so this press must be ignored. The
            // further 0.2 s brings the total to about 1.1 s, and the same key then works.
            stage.harness.advance(0.9f);
            stage.harness.pressBack();
            stage.harness.frame();
            EXPECT_EQ(stage.clicks(), 0) << "the back key waits a second";
            // The screen's own scene still being the running one shows that no transition has
            // started.
            EXPECT_EQ(stage.harness.runningScene(), screen->getParent());
            stage.harness.advance(0.2f);
            stage.harness.pressBack();
            stage.harness.frame();
        } else {
            stage.tapOn(stage.backButton());
        }
        EXPECT_EQ(stage.clicks(), 1);
        EXPECT_NE(dynamic_cast<engine::TransitionFade*>(stage.harness.runningScene()), nullptr);
        stage.harness.advance(0.5f);
        // This press comes halfway through the fade. A second click would mean that leaving had
        // been started twice.
        stage.harness.pressBack();
        stage.harness.frame();
        EXPECT_EQ(stage.clicks(), 1) << "a second back during the fade does nothing";
        // The waits add up to about 0.95 s, just short of the fade's end, and the next 0.1 s
        // carries it past 1.0 s. Changing one of them moves these checks to the wrong side of the
        // end.
        stage.harness.advance(0.45f);
        EXPECT_TRUE(screen->isRunning()) << "still fading";
        EXPECT_FALSE(showsHomeMenu(stage.harness));
        stage.harness.advance(0.1f);
        EXPECT_FALSE(screen->isRunning());
        EXPECT_TRUE(showsHomeMenu(stage.harness));
    }
}

// A completion's target that counts what arrives.
class LoadProbe : public engine::Node {
public:
    // The probe is handed out autoreleased, so a test that needs it beyond the current frame has
    // to hold it in a RefPtr.
    static LoadProbe* create() { return engine::autoreleased(new LoadProbe()); }
    void loaded(engine::Texture* texture) { arrived.push_back(texture); }
    std::vector<engine::Texture*> arrived;

private:
    LoadProbe() = default;
};

// Opening the screen must give the back button its picture whether or not a background load of the
// same file was asked for first.
TEST(SettingScene, TheBackButtonIsThereWhileItsPictureIsStillOnItsWay) {
    for (bool requested : {false, true}) {
        SCOPED_TRACE(requested ? "requested in the background" : "never requested");
        SettingStage stage;
        engine::RefPtr<LoadProbe> probe(LoadProbe::create());
        engine::TextureCache& cache = engine::TextureCache::instance();
        if (requested)
            cache.addImageAsync("ic_back.png", probe.get(), &LoadProbe::loaded);
        stage.open();
        // Checked before the pending loads are waited for, so that the wait cannot be what
        // supplies the picture.
        EXPECT_EQ(pictureOf(stage.backButton()), "ic_back.png");
        cache.waitForPendingLoads();
        // The earlier request must still be answered exactly once, although the screen has used
        // the same picture in the meantime. Without a request nothing may arrive.
        EXPECT_EQ(probe->arrived.size(), requested ? 1u : 0u);
    }
}

} // namespace
