// The preferences file in a bad state when the game starts: cut short at any byte, not XML, huge,
// or holding values no screen would write. The game reads either the player's own choices or
// the defaults, never something between; a file it cannot read is kept aside before the first
// flush writes a whole one; a round and the settings screen open over whatever the file held.
#include "Classes/app/SplashScene.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/kit/KdTiledButton.h"
#include "Classes/round/GameScene.h"
#include "Classes/screens/SettingScene.h"
#include "Classes/services/AudioConfigUtil.h"
#include "engine/director/Director.h"
#include "engine/storage/DurableFile.h"
#include "engine/storage/StoredSettings.h"
#include "tests/game/screens/SettingStage.h"
#include "tests/game/services/DBUtilTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using engine::StoredSettings;
using services_test::readBytes;
using services_test::writeBytes;

namespace {

namespace fs = std::filesystem;

// Compared as a whole through the defaulted operator==, so a reading that mixes saved and default
// fields equals neither kChosen nor kDefaults and fails the test.
struct Preferences {
    bool effects;
    bool music;
    int style;
    bool vibration;
    std::string nickName;
    bool operator==(const Preferences&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it when a comparison fails; without
// it a mismatch would show as raw bytes.
void PrintTo(const Preferences& p, std::ostream* out) {
    *out << "{effects " << p.effects << ", music " << p.music << ", style " << p.style
         << ", vibration " << p.vibration << ", nick '" << p.nickName << "'}";
}

// What AudioConfigUtil must answer when it has nothing usable to read. Effects, style, vibration
// and nickname differ from kChosen, so a reading can be told apart; music is true in both.
const Preferences kDefaults{true, true, 0, false, "Player"};
const Preferences kChosen{false, true, 2, true, "Ann"};

// Reads through the same getters the game uses, with a fresh AudioConfigUtil each time, so the
// result reflects what StoredSettings holds at that moment.
Preferences readPreferences() {
    AudioConfigUtil config;
    Preferences p{};
    p.effects = config.isShouldPlayEffectAudio();
    p.music = config.isShouldPlayBackgroundAudio();
    p.style = config.getDotColorStyle();
    p.vibration = config.getVibrationStatus();
    p.nickName = config.getPlayerNickName();
    return p;
}

// The file as the game leaves it after the player's choices.
std::string chosenFile() {
    // Music is not saved here because its chosen value equals the default. The bytes are read
    // right after the last save with no flush in between, so the test counts on the saves having
    // reached the disk.
    AudioConfigUtil config;
    config.savePlayEffectStatus(kChosen.effects);
    config.saveDotColorStyle(kChosen.style);
    config.saveVibrationStatus(kChosen.vibration);
    config.savePlayerNickName(kChosen.nickName);
    return readBytes(StoredSettings::instance().getFilePath());
}

// Cut points to try: every byte with HUE_EVERY_CUT set, else every seventh and the last few.
bool triesCut(std::size_t cut, std::size_t size) {
    // The last term takes the final three cuts: with a size of 100 it is true from 97 on, because
    // 97 + 4 > 100. The multiples of seven include 0, the empty file.
    return std::getenv("HUE_EVERY_CUT") || cut % 7 == 0 || cut + 4 > size;
}

// Each pass writes a prefix of a good file, reloads and reads. The answer must equal kChosen or
// kDefaults; in the second case the cut bytes must also survive in the set-aside file.
TEST(SettingsFileAtStart, CutShortAtAnyByteItReadsWholeOrAsDefaultsAndIsKeptAside) {
    testing_support::GameHarness harness;
    const std::string path = StoredSettings::instance().getFilePath();
    const std::string whole = chosenFile();
    int cutsRead = 0;
    int cutsLost = 0;
    // Stops one short of the full size, so the whole file itself is not counted as a cut.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        if (!triesCut(cut, whole.size()))
            continue;
        SCOPED_TRACE("cut at " + std::to_string(cut) + " of " + std::to_string(whole.size()));
        const std::string cutBytes = whole.substr(0, cut);
        writeBytes(path, cutBytes);
        // Removes the copy left by the previous cut; otherwise the check below could be looking at
        // an older file.
        fs::remove(engine::setAsidePath(path));
        StoredSettings::instance().reload();
        // Capturing begins after reload(), so the one line counted below has to come from the
        // reads that follow it.
        testing_support::LogCapture log;

        const Preferences read = readPreferences();
        // Every choice survived the cut, so there is nothing to set aside and the remaining checks
        // do not apply.
        if (read == kChosen) {
            ++cutsRead;
            continue;
        }
        ++cutsLost;
        EXPECT_EQ(read, kDefaults);
        // A cut at 0 leaves no bytes worth keeping, so neither a copy nor a log line is asked for.
        if (!cutBytes.empty()) {
            EXPECT_TRUE(readBytes(engine::setAsidePath(path)) == cutBytes)
                << "the player's cut file is not kept";
            EXPECT_EQ(log.count("UserDefault.xml"), 1) << testing::PrintToString(log.lines());
        }
        // Drops what is in memory and reads the disk again, which shows that the damaged file does
        // not give a different answer the second time.
        StoredSettings::instance().reload();
        EXPECT_EQ(readPreferences(), kDefaults) << "the file now on disk is whole";
    }
    // Keeps the test from passing when no cut damaged anything, since the checks above run just
    // for lost cuts.
    EXPECT_GT(cutsLost, 0);
    EXPECT_LE(cutsRead, 4) << "only a cut in the last line break keeps every choice";
}

// What lies in the preferences file before the game starts.
struct BadSettings {
    // The text is a function rather than a string, so the megabyte contents are built when a test
    // asks for them and not while the program starts. Lambdas without captures convert to this
    // pointer type.
    const char* name;
    std::string (*text)();
};

// Shows the row's name in GoogleTest's output in place of the bytes of two pointers.
void PrintTo(const BadSettings& bad, std::ostream* out) {
    *out << bad.name;
}

// Builds a well-formed file around the given values, with one flag shared by the three switches.
// Values go in unescaped, so a nickname may carry character references such as &#1; through to the
// XML reader.
std::string entries(const std::string& style, const std::string& nick, const std::string& flag) {
    return "<?xml version=\"1.0\"?><settings>"
           "<entry key=\"isXMLFileExist\" value=\"true\"/>"
           "<entry key=\"isShouldPlayEffectAudio\" value=\"" +
           flag + "\"/><entry key=\"isShouldPlayBackgroundAudio\" value=\"" + flag +
           "\"/><entry key=\"is_should_vibration\" value=\"" + flag +
           "\"/><entry key=\"dot_color_type\" value=\"" + style +
           "\"/><entry key=\"player_nick_name\" value=\"" + nick + "\"/></settings>";
}

// The first two rows are not XML at all; the others are laid out as XML but carry a style out of
// range, an odd nickname or great length.
const BadSettings kBadSettings[] = {
    {"NotXml", [] { return std::string("dot_color_type=2\nplayer=Ann\n"); }},
    {"BinaryGarbage",
     [] {
         // The bytes contain zeros, so the length is passed explicitly: a string made from the
         // pointer alone would end at the first zero. The subtraction drops just the literal's own
         // terminator.
         static constexpr char kBytes[] = "\x89PNG\r\n\x1a\n\0\0\xff\xfe";
         return std::string(kBytes, sizeof kBytes - 1);
     }},
    {"StyleTooLarge", [] { return entries("99", "Ann", "true"); }},
    {"StyleNegative", [] { return entries("-1", "Ann", "false"); }},
    {"StyleBeyondAnInt", [] { return entries("99999999999999999999", "Ann", "yes"); }},
    {"NickNameOfAMegabyte", [] { return entries("1", std::string(1 << 20, 'W'), "true"); }},
    {"NickNameOfControlBytes", [] { return entries("3", "&#1;&#27;&#127;\xc3\x28", "1"); }},
    {"HugeFile",
     [] { return entries("2", "Ann", "true") + std::string(8u << 20, ' ') + "<!-- end -->"; }},
};

class BadSettingsAtStart : public ::testing::TestWithParam<BadSettings> {};

} // namespace

// The stage comes first because it owns the harness. The bad file is then written and reloaded
// before any scene exists, so the splash, the round and the settings screen all start from it.
TEST_P(BadSettingsAtStart, ARoundAndTheSettingsScreenOpenOverIt) {
    settings_testing::SettingStage stage;
    const std::string path = StoredSettings::instance().getFilePath();
    writeBytes(path, GetParam().text());
    StoredSettings::instance().reload();

    testing_support::GameHarness& harness = stage.harness;
    // The splash straight into the round, its pictures all in by the first frame.
    engine::Director::instance().setWaitsForTextureLoads(true);
    harness.run(SplashScene::scene(HandOverScreen::ClassicRound));
    harness.advance(0.5f);
    const GameScene* game = harness.find<GameScene>();
    ASSERT_NE(game, nullptr) << "no round opened";
    const int style = game->getGameArea()->getColorStyle();
    // The board has to be full whatever style was read; the style appears in the message to show
    // which value reached the board.
    EXPECT_EQ(game->getGameArea()->getDots().size(), 36u) << "style " << style;

    ASSERT_NE(stage.open(), nullptr);
    harness.advance(0.5f);
    EXPECT_NE(stage.nickNameField(), nullptr);
    // Button 2 stores style 1, so the button number and the stored value differ by one here.
    stage.tapOn(stage.colorModeButton(2));
    harness.advance(0.2f);
    EXPECT_EQ(stage.storedValue("dot_color_type"), "1") << "a choice is still kept";
}

INSTANTIATE_TEST_SUITE_P(Files, BadSettingsAtStart, ::testing::ValuesIn(kBadSettings),
                         [](const ::testing::TestParamInfo<BadSettings>& param) {
                             // The row's name becomes the end of the test's name, so it must be
                             // unique and made of letters, digits or underscores.
                             return std::string(param.param.name);
                         });
