// The nickname editor on the settings screen, played with taps, the soft keyboard and typed
// text: the stored name shown, the limit, the flying letters, opening and closing the keyboard,
// the lift out of the keyboard's way, and the name stored on the real settings file.
#include "Classes/kit/KdTiledButton.h"
#include "Classes/screens/SettingScene.h"
#include "Classes/screens/TextFieldTTFAction.h"
#include "Classes/services/AudioConfigUtil.h"
#include "engine/input/IMEDispatcher.h"
#include "engine/resources/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextField.h"
#include "engine/storage/StoredSettings.h"
#include "tests/game/screens/SettingStage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using engine::Point;
using settings_testing::kElsewhere;
using settings_testing::SettingStage;

namespace {

const char* const kNickKey = "player_nick_name";
const engine::Color3B kFlyInColor{226, 121, 7};
const engine::Color3B kWhite{255, 255, 255};

// The settings screen with a stored nickname, the editor's frame tapped so the keyboard is open.
class EditorStage : public SettingStage {
public:
    // The base class builds the harness first, then the name is saved, then the screen opens, so
    // the editor starts with that name. Pass attach as false to leave the keyboard closed.
    explicit EditorStage(const std::string& nickName, bool attach = true,
                         testing_support::GameHarness::Options options = {})
        : SettingStage(options) {
        AudioConfigUtil().savePlayerNickName(nickName);
        open();
        if (attach)
            tapOn(editorFrame());
    }

    engine::TextField* field() const { return nickNameField(); }
    bool attached() const { return field()->isAttached(); }
    // The letters in flight: labels of the editor other than its field.
    std::vector<engine::Label*> letters() const {
        std::vector<engine::Label*> found;
        // The field is itself a label inside the editor, so it has to be left out by comparison.
        for (engine::Label* label : harness.findAll<engine::Label>(editor()))
            if (label != field())
                found.push_back(label);
        return found;
    }
};

TEST(TextFieldTTFAction, ShowsTheStoredNickNameInItsFrame) {
    // A null stored name means nothing is saved before the screen opens, and the editor then shows
    // "Player".
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{nullptr, "Player"}, {"Ana", "Ana"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        SettingStage stage;
        if (c.stored)
            AudioConfigUtil().savePlayerNickName(c.stored);
        stage.open();
        engine::TextField* field = stage.nickNameField();
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->getString(), c.shown);
        EXPECT_EQ(field->getPlaceHolder(), "");
        EXPECT_EQ(field->getFontName(), "Arial");
        EXPECT_EQ(field->getFontSize(), 40);
        EXPECT_EQ(field->getPosition(), Point(320, 717));
        EXPECT_EQ(field->getColor(), kWhite);
        // The field reports typing and deleting to its delegate, so the editor has to be that
        // delegate for it to refuse text or send letters flying.
        EXPECT_EQ(field->getDelegate(), stage.editor());
        auto* frame = dynamic_cast<engine::Sprite*>(stage.editorFrame());
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->getTexture()->getKey().ends_with("/ic_nickname_edit.png"));
        EXPECT_EQ(frame->getAnchorPoint(), Point(0.5f, 1));
        EXPECT_EQ(frame->getPosition(), Point(320, 749));
        EXPECT_FALSE(field->isAttached());
    }
}

// Characters already there count one each, typed text by its bytes, and six is too many: typed
// one single-byte character at a time, a name stops at five.
TEST(TextFieldTTFAction, RefusesTextThatWouldBringTheCountToSix) {
    // "Player" less one leaves five, and one more makes six, which is refused; less two leaves
    // four, so "a" fits. "é" is two bytes and fits after three characters (5), while "日" is three
    // bytes: refused after three (6), accepted after two (5). Text that does not fit is refused
    // whole, never cut short.
    const struct {
        const char* stored;
        int deletes;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"Player", 0, "a", "Player"}, {"Player", 1, "a", "Playe"}, {"Player", 2, "a", "Playa"},
        {"Playa", 0, "b", "Playa"},   {"Play", 0, "ab", "Play"},   {"Pla", 0, "ab", "Plaab"},
        {"Pla", 0, "é", "Plaé"},      {"Pla", 0, "日", "Pla"},     {"Pl", 0, "日", "Pl日"},
        {"", 0, "abcde", "abcde"},    {"", 0, "abcdef", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " less " + std::to_string(c.deletes) + " + " +
                     c.typed);
        EditorStage stage(c.stored);
        for (int i = 0; i < c.deletes; ++i)
            stage.harness.deleteBackward();
        // Letters from the deletions above are still in flight, so they are counted before typing.
        const std::size_t flying = stage.letters().size();
        stage.harness.type(c.typed);
        EXPECT_EQ(stage.field()->getString(), c.shown);
        // This works as the sign of an insertion because no refused row's expected text happens to
        // end with what was typed. A new row has to keep to that. The typed text flies as one
        // label, so "ab" also adds just one.
        const bool inserted = stage.field()->getString().ends_with(c.typed);
        EXPECT_EQ(stage.letters().size(), flying + (inserted ? 1 : 0))
            << "a refused insertion flies nothing";
    }
}

TEST(TextFieldTTFAction, ATypedLetterFliesFromTheTopIntoTheEndOfTheText) {
    for (const char* stored : {"Ab", ""}) {
        SCOPED_TRACE(std::string("stored \"") + stored + "\"");
        EditorStage stage(stored);
        // Measured before typing, because the letter aims at the end of the text as it was,
        // without itself.
        const float fieldWidth = stage.field()->getContentSize().width;
        // The text is centred on x 320, so its right end lies half its width further on; an empty
        // field has its end at the centre.
        const float endX = *stored ? 320 + fieldWidth / 2 : 320;
        stage.harness.type("c");
        ASSERT_EQ(stage.letters().size(), 1u);
        engine::Label* letter = stage.letters().front();
        EXPECT_EQ(letter->getString(), "c");
        EXPECT_EQ(letter->getFontName(), "Arial");
        EXPECT_EQ(letter->getFontSize(), 40);
        EXPECT_EQ(letter->getColor(), kFlyInColor);
        EXPECT_EQ(letter->getScale(), 8);
        // The start is two letter heights below the top of the 960-unit stage, using the label's
        // unscaled height although it is drawn eight times larger.
        const float startY = 960 - 2 * letter->getContentSize().height;
        EXPECT_EQ(letter->getPosition(), Point(endX, startY));

        // Partway through, x must not have changed while height, scale and opacity are all on
        // their way. After 0.55 s in all the letter must be gone.
        stage.harness.advance(0.25f);
        EXPECT_FLOAT_EQ(letter->getPositionX(), endX);
        EXPECT_LT(letter->getPositionY(), startY);
        EXPECT_GT(letter->getPositionY(), 717);
        EXPECT_LT(letter->getScale(), 8);
        EXPECT_GT(letter->getScale(), 1);
        EXPECT_LT(letter->getOpacity(), 255);
        stage.harness.advance(0.3f);
        EXPECT_TRUE(stage.letters().empty()) << "the letter leaves once it has landed";
    }
}

TEST(TextFieldTTFAction, ADeletedLetterSpinsOffTheLeftEdgeIntoTheUpperHalf) {
    for (long seed : {1L, 2L, 3L, 4L}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        EditorStage stage("Ana");
        // The test draws the two random numbers the editor is expected to draw, in the same order:
        // first the height, then the direction of the spin. The same seed is then set again so the
        // editor gets the same pair. An extra draw, or a swapped order, in the editor would break
        // the match.
        srand48(seed);
        const double r = double(lrand48());
        const float turn = lrand48() % 2 == 0 ? -360.0f : 360.0f;
        // lrand48 stays below 2^31, so dividing by 2^32 gives 0 up to but not including 0.5, and
        // the height lies from 480 to just under 960. A draw of 2^30 gives 960 * 0.75 = 720.
        const Point end(-160, float(960 * (0.5 + r / 4294967296.0)));
        srand48(seed);

        const float fieldWidth = stage.field()->getContentSize().width;
        stage.harness.deleteBackward();
        EXPECT_EQ(stage.field()->getString(), "An");
        ASSERT_EQ(stage.letters().size(), 1u);
        engine::Label* letter = stage.letters().front();
        EXPECT_EQ(letter->getString(), "a");
        EXPECT_EQ(letter->getColor(), kWhite);
        // The letter starts where it stood as the last one of the text, its right edge on the
        // text's right end. With a text 60 wide and a letter 20 wide, its centre is at 320 + 20 =
        // 340 and its edge at 350.
        const Point start(320 + (fieldWidth - letter->getContentSize().width) / 2, 717);
        EXPECT_EQ(letter->getPosition(), start);

        // Half a second is the middle of a steady one-second flight: half the way, two and a half
        // turns (900 degrees either way) and half the opacity. Another 0.55 s takes it past the
        // end.
        stage.harness.advance(0.5f);
        const Point halfway = start + Point((end.x - start.x) / 2, (end.y - start.y) / 2);
        EXPECT_NEAR(letter->getPositionX(), halfway.x, 0.5f);
        EXPECT_NEAR(letter->getPositionY(), halfway.y, 0.5f);
        EXPECT_NEAR(letter->getRotation(), turn * 2.5f, 1.0f);
        EXPECT_NEAR(letter->getOpacity(), 127, 2);
        stage.harness.advance(0.55f);
        EXPECT_TRUE(stage.letters().empty());
    }
}

// With no character to take away there is nothing to show leaving, so no label may be created.
TEST(TextFieldTTFAction, DeletingFromAnEmptyFieldDoesNothing) {
    EditorStage stage("");
    stage.harness.deleteBackward();
    EXPECT_EQ(stage.field()->getString(), "");
    EXPECT_TRUE(stage.letters().empty());
}

// The keyboard opens on a tap on the frame and the field blinks; a tap elsewhere closes it,
// stops the blink and stores the name. Nothing is stored while typing.
TEST(TextFieldTTFAction, ATapOnTheFrameOpensTheKeyboardAndATapElsewhereStoresTheName) {
    EditorStage stage("Player", false);
    stage.tapOn(stage.editorFrame());
    EXPECT_TRUE(stage.attached());
    EXPECT_TRUE(stage.harness.host().isKeyboardVisible());
    // The second tap comes while the keyboard is already open and must not start another blink on
    // top of the first.
    stage.tapOn(stage.editorFrame());
    EXPECT_EQ(stage.field()->numberOfRunningActions(), 1u) << "one blink, however many taps";
    stage.harness.advance(0.25f);
    EXPECT_LT(stage.field()->getOpacity(), 128);

    // Three deletions turn "Player" into "Pla", which leaves room for the "y".
    for (int i = 0; i < 3; ++i)
        stage.harness.deleteBackward();
    stage.harness.type("y");
    EXPECT_EQ(stage.field()->getString(), "Play");
    EXPECT_EQ(stage.storedValue(kNickKey), "Player") << "stored only when the keyboard closes";

    stage.harness.tap(kElsewhere);
    EXPECT_FALSE(stage.attached());
    EXPECT_FALSE(stage.harness.host().isKeyboardVisible());
    EXPECT_EQ(stage.field()->numberOfRunningActions(), 0u);
    // Stopping the blink midway would leave the name half faded, so closing also has to restore
    // full opacity.
    EXPECT_EQ(stage.field()->getOpacity(), 255);
    EXPECT_EQ(stage.storedValue(kNickKey), "Play");
}

TEST(TextFieldTTFAction, AnEmptiedFieldBecomesPlayerWhenTheKeyboardCloses) {
    EditorStage stage("Ana");
    for (int i = 0; i < 3; ++i)
        stage.harness.deleteBackward();
    stage.harness.tap(kElsewhere);
    EXPECT_EQ(stage.field()->getString(), "Player");
    EXPECT_EQ(stage.storedValue(kNickKey), "Player");
}

TEST(TextFieldTTFAction, ALineFeedClosesTheKeyboardAndStoresWithoutBeingInserted) {
    // The text before the line feed is taken in, and the line feed itself just closes the
    // keyboard. A line feed alone leaves the stored name as it was.
    for (const char* typed : {"Bo\n", "\n"}) {
        SCOPED_TRACE(typed);
        EditorStage stage("Ana");
        // The old name is cleared first, since "Bo" would still fit after "Ana" and give "AnaBo".
        if (typed[0] != '\n')
            for (int i = 0; i < 3; ++i)
                stage.harness.deleteBackward();
        stage.harness.type(typed);
        const std::string expected = typed[0] == '\n' ? "Ana" : "Bo";
        EXPECT_EQ(stage.field()->getString(), expected);
        EXPECT_FALSE(stage.attached());
        EXPECT_FALSE(stage.harness.host().isKeyboardVisible());
        EXPECT_EQ(stage.storedValue(kNickKey), expected);
    }
}

TEST(TextFieldTTFAction, ATapElsewhereWithTheKeyboardClosedStoresNothing) {
    EditorStage stage("Ana", false);
    const std::string file = engine::StoredSettings::instance().getFilePath();
    // With the file removed, a store of even the unchanged name would show by bringing it back.
    ASSERT_TRUE(std::filesystem::remove(file));
    stage.harness.tap(kElsewhere);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(stage.harness.host().keyboardChanges(), 0);
}

// Travel is truncated to whole units either way; more than five is no tap, so the keyboard
// neither opens from the frame nor closes from elsewhere.
TEST(TextFieldTTFAction, AFingerThatTravelsSixUnitsIsNoTap) {
    // Each axis is judged by itself: (5.9, -5.9) is more than eight units long, yet both parts
    // truncate to five and it counts as a tap. -6.5 truncates to -6 and does not.
    const struct {
        Point travel;
        bool taps;
    } cases[] = {{{5, 0}, true},  {{5.9f, -5.9f}, true}, {{0, -5}, true},     {{6, 0}, false},
                 {{0, 6}, false}, {{-6, 0}, false},      {{0, -6.5f}, false}, {{6, 6}, false}};
    for (const auto& c : cases) {
        for (bool opening : {true, false}) {
            SCOPED_TRACE(std::to_string(c.travel.x) + ", " + std::to_string(c.travel.y) +
                         (opening ? " on the frame" : " elsewhere"));
            // The keyboard starts in the state opposite to the one the tap would bring, so a tap
            // that is ignored can be told from one that works.
            EditorStage stage("Ana", !opening);
            const engine::Rect box = stage.editorFrame()->boundingBox();
            const Point from = opening ? Point(box.getMidX(), box.getMidY()) : kElsewhere;
            stage.harness.touchDown(0, from);
            stage.harness.frame();
            stage.harness.touchMove(0, from + c.travel);
            stage.harness.touchUp(0, from + c.travel);
            stage.harness.frame();
            // A tap that counts leaves the keyboard open on the frame and closed elsewhere; one
            // that does not count leaves it as it began. Elsewhere with no tap, for instance,
            // false == false expects it to be still attached.
            EXPECT_EQ(stage.attached(), opening == c.taps);
        }
    }
}

// A keyboard that would cover the field lifts the frame and the field until the field's bottom
// meets the keyboard's top, and they stay there after it has gone; the frame then answers taps
// where it stands.
TEST(TextFieldTTFAction, TheKeyboardLiftsTheEditorOutOfItsWayForGood) {
    EditorStage stage("Ana");
    engine::Node* frame = stage.editorFrame();
    const float fieldHeight = stage.field()->getContentSize().height;
    // The lift is the keyboard's top less the field's bottom. For a field 46 high the bottom is at
    // 694, the lift is 36, and the field ends up at 753 and the frame at 785.
    const float lift = 730 - (717 - fieldHeight / 2);
    stage.harness.showKeyboard({0, 0, 640, 730});
    EXPECT_EQ(stage.field()->getPosition(), Point(320, 717 + lift));
    EXPECT_EQ(frame->getPosition(), Point(320, 749 + lift));
    EXPECT_EQ(stage.screen()->getChildByTag(SettingScene::kSelectedSymbolTag)->getPosition(),
              Point(590, 580))
        << "only the editor moves";

    stage.harness.hideKeyboard();
    stage.harness.tap(kElsewhere);
    EXPECT_EQ(stage.field()->getPosition(), Point(320, 717 + lift));
    // Five units below the lifted frame's top edge. The lift is more than 13, so this point lies
    // above the frame's old top at 749 and only the moved frame can answer.
    stage.harness.tap({320, 749 + lift - 5});
    EXPECT_TRUE(stage.attached()) << "the frame's new place opens the keyboard";

    stage.harness.showKeyboard({0, 0, 640, 300});
    EXPECT_EQ(stage.field()->getPosition(), Point(320, 717 + lift))
        << "a keyboard below the field moves nothing";
}

// The back button takes its tap for itself, so no tap elsewhere closes the keyboard: the name
// being typed is stored as the screen leaves, whichever way it leaves.
TEST(TextFieldTTFAction, ANickNameBeingTypedIsStoredWhenTheScreenIsLeft) {
    const struct {
        bool byKey;
        const char* typed;
        const char* stored;
    } cases[] = {
        {false, "Ana", "Ana"},
        {true, "Ana", "Ana"},
        {false, "", "Player"},
        {true, "", "Player"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.byKey ? "back key" : "back button") + ", typed \"" + c.typed +
                     "\"");
        EditorStage stage("Player");
        // Kept, to be asked once the fade has taken the screen out of the running scene.
        engine::RefPtr<engine::TextField> field(stage.field());
        // The back key is ignored for the first second after entering, so the wait has to be
        // longer than that. The button cases wait as well, to keep both ways alike.
        stage.harness.advance(1.1f);
        // Six deletions empty "Player", so the stored result comes from the typed text alone, or
        // from the fallback name when nothing is typed.
        for (int i = 0; i < 6; ++i)
            stage.harness.deleteBackward();
        stage.harness.type(c.typed);
        if (c.byKey)
            stage.harness.pressBack();
        else
            stage.tapOn(stage.backButton());
        EXPECT_TRUE(field->isAttached()) << "still typing while the screen fades";
        // Longer than the one-second fade, so the screen has left the stage by the time the stored
        // name is read.
        stage.harness.advance(1.1f);
        EXPECT_EQ(stage.screen(), nullptr);
        EXPECT_EQ(stage.storedValue(kNickKey), c.stored);
        // The field goes away with the screen, so the dispatcher must not go on pointing to it.
        EXPECT_EQ(engine::IMEDispatcher::instance().attachedDelegate(), nullptr);
        EXPECT_FALSE(stage.harness.host().isKeyboardVisible());
    }
}

TEST(TextFieldTTFAction, PictureOfTheNameBeingTypedAboveTheKeyboard) {
    EditorStage stage("Player", true, {640, 960, true});
    const engine::Rect keyboard{0, 0, 640, 730};
    // The keyboard is 730 high and reaches above the field's usual place at 717, so the picture
    // shows the editor lifted.
    stage.harness.showKeyboard(keyboard);
    // Where the keyboard stands, for the eye: the headless host draws none.
    stage.harness.runningScene()->addChild(
        engine::ColorLayer::create({90, 90, 100, 200}, keyboard.size.width, keyboard.size.height));
    stage.harness.deleteBackward();
    stage.harness.deleteBackward();
    // The waits are shorter than the flights, so the picture catches the two deleted letters still
    // spinning away after 0.5 s and the "o" 0.2 s into its fall, with the field reading "Playo".
    stage.harness.advance(0.3f);
    stage.harness.type("o");
    stage.harness.advance(0.2f);
    const std::string shot =
        testing_support::Harness::screenshotPath("settings_nickname_typing.png");
    ASSERT_TRUE(stage.harness.capturePng(shot)) << shot;
}

} // namespace
