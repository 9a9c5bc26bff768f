// The whole way through the game in the real program, from one replay: the splash, the home menu,
// a classic round left through the pause panel, the settings (the fourth colour style, the
// nickname cleared and "Ana" typed), an arcade round of thirty chains to its end panel, and home
// again. Every screen on the way is photographed and looked at, and what the game kept is read
// from its files afterwards.
#include "Classes/board/BoardTables.h"
#include "tests/host/desktop/smoke/BoardModel.h"
#include "tests/host/desktop/smoke/BoardOnScreen.h"
#include "tests/host/desktop/smoke/Picture.h"
#include "tests/host/desktop/smoke/SmokeTest.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The screens' own durations.
constexpr double kHomeFlyIn = 1.3;
constexpr double kHomeFlyOut = 0.3;
constexpr double kIntoScreenFade = 0.3;
constexpr double kToHomeFromRoundFade = 0.6;
constexpr double kToHomeFromSettingsFade = 1.0;
constexpr double kPauseSlide = 0.5;
constexpr double kEndPanelOpening = 0.8;
constexpr double kLetterFlyIn = 0.5;
constexpr double kLetterFlyOff = 1.0;
// A new home menu comes on the stage as the fade to it begins, and flies in for longer than the
// fade lasts: it is at rest a fly-in after the fade began.
static_assert(kHomeFlyIn > kToHomeFromRoundFade && kHomeFlyIn > kToHomeFromSettingsFade);
constexpr double kBoardSettles = kRoundOpensAtFrame / kFramesPerSecond;
// Time for what a step set going to come to rest before the next step or picture.
constexpr double kSettle = 0.2;
// A tap's finger is down for this many frames.
constexpr int kTapFrames = 2;
constexpr int kArcadeMoves = 30;
constexpr int kNickNameLetters = 6; // "Player"
constexpr int kStartingDots = 1000;
// The generator values the arcade board is looked for after: far more than a classic board and
// a cleared nickname draw.
constexpr int kMostDrawsBefore = 400;

struct Spot {
    float x;
    float y;
};
// The centres of what the flow taps, in design units.
constexpr Spot kClassicButton{320, 487};
constexpr Spot kArcadeButton{320, 383};
constexpr Spot kSettingsButton{320, 180};
constexpr Spot kExitToMenuButton{320, 343};
// Hangs 72 units from (320, 312).
constexpr Spot kFourthStyleButton{320, 276};
// The frame hangs 64 units from (320, 749).
constexpr Spot kNickNameFrame{320, 717};
// 88 units wide, from x = 35 on the settings screen and x = 30 on the end panel.
constexpr Spot kSettingsBackButton{79, 874};
constexpr Spot kEndPanelBackButton{74, 874};

// The replay of the flow written step by step, and the pictures to take on the way.
class FlowScript {
public:
    struct Shot {
        std::string name;
        double seconds;
    };

    void wait(double seconds) { frame_ += int(std::ceil(seconds * kFramesPerSecond - 1e-9)); }
    void tap(Spot spot) {
        lines_ << "frame " << frame_ << " down 0 " << spot.x << " " << spot.y << "\n";
        frame_ += kTapFrames;
        lines_ << "frame " << frame_ << " up 0 " << spot.x << " " << spot.y << "\n";
    }
    // An event of a frame of its own: "back", "delete", "text ...".
    void line(const std::string& what) { lines_ << "frame " << frame_++ << " " << what << "\n"; }
    void chain(const std::vector<Cell>& cells) {
        lines_ << chainLines(cells, frame_);
        frame_ += kFramesPerChain;
    }
    // The picture of the frame shown before the next step.
    void shot(const std::string& name) { shots_.push_back({name, frame_ / kFramesPerSecond}); }

    std::string replay() const { return lines_.str(); }
    const std::vector<Shot>& shots() const { return shots_; }

private:
    std::ostringstream lines_;
    std::vector<Shot> shots_;
    int frame_ = 0;
};

// Up to the arcade round with its board settled, photographing each screen.
void walkToTheArcadeRound(FlowScript& flow) {
    // With a fixed step the splash's pictures are in by the first frame, which shows the home
    // menu flying in.
    flow.wait(kHomeFlyIn + kSettle);
    flow.shot("home");
    flow.tap(kClassicButton);
    // The round comes on the stage as the fade into it begins, once the menu has flown out.
    flow.wait(kHomeFlyOut + kBoardSettles + kSettle);
    flow.shot("classic-round");
    flow.line("back");
    flow.wait(kPauseSlide + kSettle);
    flow.shot("pause");
    flow.tap(kExitToMenuButton);
    // The buttons slide out, then the fade to a new home menu, which flies in as it begins.
    flow.wait(kPauseSlide + kHomeFlyIn + kSettle);
    flow.shot("home-after-round");
    flow.tap(kSettingsButton);
    flow.wait(kHomeFlyOut + kIntoScreenFade + kSettle);
    flow.shot("settings");
    flow.tap(kFourthStyleButton);
    flow.wait(kSettle);
    flow.tap(kNickNameFrame);
    for (int i = 0; i < kNickNameLetters; ++i)
        flow.line("delete");
    flow.line("text Ana");
    flow.wait(kLetterFlyIn / 2);
    flow.shot("settings-typing");
    flow.wait(kLetterFlyOff + kSettle);
    flow.shot("settings-typed");
    flow.tap(kSettingsBackButton);
    flow.wait(kHomeFlyIn + kSettle);
    flow.shot("home-after-settings");
    flow.tap(kArcadeButton);
    flow.wait(kHomeFlyOut + kBoardSettles + kSettle);
    flow.shot("arcade-round");
}

// The arcade round's chains, its end panel, and the way home from it.
void playTheArcadeRoundAndGoHome(FlowScript& flow, const std::vector<std::vector<Cell>>& chains) {
    for (const std::vector<Cell>& chain : chains)
        flow.chain(chain);
    flow.wait(kEndPanelOpening + kSettle);
    flow.shot("arcade-end");
    flow.tap(kEndPanelBackButton);
    flow.wait(kHomeFlyIn + kSettle);
    flow.shot("home-at-last");
}

std::optional<Picture> image(const std::string& name) {
    return Picture::load(std::string(HUE_RESOURCES_DIR) + "/images/" + name);
}

// How much of the picture `name` the frame shows with the picture's top centre at (x, top) in
// design units.
double likenessAt(const Picture& frame, const std::string& name, float x, float top) {
    const std::optional<Picture> part = image(name);
    EXPECT_TRUE(part) << name;
    if (!part)
        return 0;
    return frame.likeness(*part, int(x) - part->width / 2, kFrameHeight - int(top), part->height,
                          kSameColor);
}

// The same for the first frame of a picture of `frames` frames stacked, centred on (x, y).
double likenessAround(const Picture& frame, const std::string& name, float x, float y,
                      int frames = 1) {
    const std::optional<Picture> part = image(name);
    EXPECT_TRUE(part) << name;
    if (!part)
        return 0;
    const int rows = part->height / frames;
    return frame.likeness(*part, int(x) - part->width / 2, kFrameHeight - int(y) - rows / 2, rows,
                          kSameColor);
}

// The value stored under `key` in the settings file, nothing when it holds no such entry.
std::optional<std::string> storedSetting(const std::string& path, const std::string& key) {
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        return std::nullopt;
    for (const tinyxml2::XMLElement* entry = document.RootElement()->FirstChildElement("entry");
         entry; entry = entry->NextSiblingElement("entry"))
        if (entry->Attribute("key", key.c_str()) && entry->Attribute("value"))
            return std::string(entry->Attribute("value"));
    return std::nullopt;
}

class DesktopFlow : public SmokeTest {
protected:
    // Runs the program on `flow`'s replay; the pictures it took by their names.
    bool run(const FlowScript& flow, const std::string& name) {
        const std::string replay = dir + "/" + name + ".txt";
        std::ofstream(replay) << flow.replay();
        std::string arguments = "--fixed-step --size 640x960 --data-dir '" + dir + "/" + name +
                                "' --replay '" + replay + "'";
        for (const FlowScript::Shot& shot : flow.shots())
            arguments += " --screenshot '" + shotPath(name, shot.name) + "' --at " +
                         std::to_string(shot.seconds);
        std::string log;
        const int status = runProgram(arguments, log);
        EXPECT_EQ(status, 0) << log;
        return status == 0;
    }

    std::string shotPath(const std::string& run, const std::string& shot) const {
        return dir + "/" + run + "-" + shot + ".png";
    }

    Picture picture(const std::string& run, const std::string& shot) const {
        std::optional<Picture> frame = Picture::load(shotPath(run, shot));
        EXPECT_TRUE(frame) << shot;
        return frame ? std::move(*frame) : Picture{};
    }
};

// The values the game drew from its generator before the arcade board: the board the frame
// shows is the first board of a model started after them.
std::optional<int> drawsBefore(const Board& shown) {
    for (int drawn = 0; drawn <= kMostDrawsBefore; ++drawn)
        if (BoardModel(drawn).colors() == shown)
            return drawn;
    return std::nullopt;
}

TEST_F(DesktopFlow, FromTheSplashThroughBothRoundsAndTheSettingsBackHome) {
    // The arcade round's chains are planned on the board it opens with, which follows every
    // colour drawn before it (the classic board, the nickname editor's spinning letters). A run
    // of the same replay up to there shows that board; with a fixed step the whole run then
    // comes to the same one.
    FlowScript preview;
    walkToTheArcadeRound(preview);
    ASSERT_TRUE(run(preview, "preview"));
    const DotColors fourthStyle = dotColors({"ic_dot4_", kFourthStyleRise});
    const Board arcadeBoard = boardIn(picture("preview", "arcade-round"), fourthStyle);
    const std::optional<int> drawn = drawsBefore(arcadeBoard);
    ASSERT_TRUE(drawn) << "the arcade board is none the generator makes";
    EXPECT_EQ(*drawn, kSize * kSize + 2 * kNickNameLetters)
        << "the classic board's dots and two values for each letter deleted, spinning away";
    std::vector<std::vector<Cell>> chains;
    ASSERT_TRUE(planChains(BoardModel(*drawn), kArcadeMoves, chains));
    int points = 0;
    for (const std::vector<Cell>& chain : chains)
        points += BoardTables::pointsForDots(int(chain.size()));

    FlowScript flow;
    walkToTheArcadeRound(flow);
    playTheArcadeRoundAndGoHome(flow, chains);
    ASSERT_TRUE(run(flow, "flow"));
    for (const FlowScript::Shot& shot : flow.shots())
        keep(shotPath("flow", shot.name), "flow-" + shot.name + ".png");

    // The home menu at rest, each time: its logo hangs from (320, 840).
    for (const char* home : {"home", "home-after-round", "home-after-settings", "home-at-last"})
        EXPECT_GT(likenessAt(picture("flow", home), "ic_title_logo.png", 320, 840), 0.9) << home;
    EXPECT_EQ(boardIn(picture("flow", "classic-round"), dotColors()), BoardModel().colors());
    // The pause panel's exit button, the first of its two frames.
    EXPECT_GT(likenessAround(picture("flow", "pause"), "ic_g_exit_to_menu.png", kExitToMenuButton.x,
                             kExitToMenuButton.y, 2),
              0.9);
    const Picture settings = picture("flow", "settings");
    EXPECT_GT(likenessAt(settings, "ic_setting_title.png", 320, 920), 0.9);
    // The mark stands beside the first style, then beside the fourth.
    EXPECT_GT(likenessAround(settings, "ic_s_selected.png", 590, 580), 0.9);
    EXPECT_GT(likenessAround(picture("flow", "settings-typed"), "ic_s_selected.png", 590, 271),
              0.9);
    EXPECT_EQ(boardIn(picture("flow", "arcade-round"), fourthStyle), arcadeBoard)
        << "the run came to another arcade board than its preview";
    // The end panel, its heading hanging from (320, 920).
    EXPECT_GT(likenessAt(picture("flow", "arcade-end"), "ic_final_score.png", 320, 920), 0.9);

    const std::string settingsFile = dir + "/flow/files/UserDefault.xml";
    EXPECT_EQ(storedSetting(settingsFile, "dot_color_type"), "3");
    EXPECT_EQ(storedSetting(settingsFile, "player_nick_name"), "Ana");
    const std::string database = dir + "/flow/databases/_info.bin";
    EXPECT_EQ(query(database, "select best_score, player from arcade_best_score where player = "
                              "'Ana'"),
              (std::vector<std::vector<std::string>>{{std::to_string(points), "Ana"}}));
    EXPECT_EQ(query(database, "select dot_count from dot_info"),
              (std::vector<std::vector<std::string>>{{std::to_string(kStartingDots + points)}}))
        << "the classic round left through the pause panel credits nothing";
    EXPECT_EQ(query(database, "select best_score, player from best_score"),
              query(HUE_STARTER_DATABASE, "select best_score, player from best_score"))
        << "the classic round left through the pause panel records nothing";
}

} // namespace
