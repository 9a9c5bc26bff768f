/*
 * Drives the game's preference accessor against the settings store that the harness sets up, then
 * reads the file back from disk to see what was really saved. The accessor and these tests share
 * one StoredSettings instance, so a test arranges a state by writing or removing the file and
 * calling reload before the accessor is asked. The first getter or saver that finds the
 * isXMLFileExist marker not set to true runs initAudioData, which writes the defaults, and then
 * does its own work. CountingConfig counts those runs, while keysOnDisk compares the stored text
 * with kDefaults or an edited copy of it.
 */
#include "Classes/services/AudioConfigUtil.h"
#include "engine/storage/StoredSettings.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>

namespace {

using engine::StoredSettings;

// Serves both as the expected content and as the list of keys that keysOnDisk looks up, so a
// preference left out here is not checked by these tests. Values are the stored text, so a flag is
// "true" or "false" and a number is in decimal.
const std::map<std::string, std::string> kDefaults = {
    {"isXMLFileExist", "true"},
    {"isShouldPlayEffectAudio", "true"},
    {"isShouldPlayBackgroundAudio", "true"},
    {"dot_color_type", "0"},
    {"player_nick_name", "Player"},
    {"is_should_vibration", "false"},
    {"buy_dot_count", "0"},
};

// An accessor that counts the first-run initialisations its guard asks for.
class CountingConfig : public AudioConfigUtil {
public:
    // The accessor's guard reaches this override by virtual dispatch. It must still call the base
    // version, because otherwise the marker would stay unset and each later call would initialise
    // again.
    void initAudioData() override {
        ++initialisations;
        AudioConfigUtil::initAudioData();
    }
    int initialisations = 0;
};

class AudioConfigUtilTest : public ::testing::Test {
protected:
    // The seven keys as the file on disk holds them, read afresh ("<missing>" when absent).
    std::map<std::string, std::string> keysOnDisk() {
        StoredSettings& store = StoredSettings::instance();
        // Reloading first drops what is held in memory, so a value that was set but not flushed
        // shows up here as its older content.
        store.reload();
        std::map<std::string, std::string> keys;
        // An absent key comes back as "<missing>", which differs from each default and also from a
        // nickname stored as an empty string.
        for (const auto& [key, value] : kDefaults)
            keys[key] = store.getStringForKey(key.c_str(), "<missing>");
        return keys;
    }
    void writeSettingsFile(const std::string& text) {
        // The temporary stream is destroyed at the end of this statement, which closes the file,
        // so the reload that follows reads the whole text.
        std::ofstream(StoredSettings::instance().getFilePath(), std::ios::trunc) << text;
        StoredSettings::instance().reload();
    }

    testing_support::GameHarness harness;
    testing_support::LogCapture log;
    CountingConfig config;
};

} // namespace

TEST_F(AudioConfigUtilTest, AFirstGetterWritesEveryDefaultOnceAndAnswersTheDefault) {
    // Brings getters of different return types to one string form. A bool passes through
    // std::to_string as an int, so true reads "1" here although the file stores "true".
    struct Getter {
        const char* name;
        std::function<std::string(AudioConfigUtil&)> read;
        std::string expected;
    };
    const Getter getters[] = {
        {"isShouldPlayEffectAudio",
         [](AudioConfigUtil& c) { return std::to_string(c.isShouldPlayEffectAudio()); }, "1"},
        {"isShouldPlayBackgroundAudio",
         [](AudioConfigUtil& c) { return std::to_string(c.isShouldPlayBackgroundAudio()); }, "1"},
        {"getDotColorStyle",
         [](AudioConfigUtil& c) { return std::to_string(c.getDotColorStyle()); }, "0"},
        {"getVibrationStatus",
         [](AudioConfigUtil& c) { return std::to_string(c.getVibrationStatus()); }, "0"},
        {"getPlayerNickName", [](AudioConfigUtil& c) { return c.getPlayerNickName(); }, "Player"},
        {"getBudyDots", [](AudioConfigUtil& c) { return std::to_string(c.getBudyDots()); }, "0"},
    };
    for (const Getter& getter : getters) {
        // Each getter has to be the first call on an absent file. Without the removal and reload,
        // the marker written for the previous getter would still be true and the count below would
        // be 0.
        std::remove(StoredSettings::instance().getFilePath().c_str());
        StoredSettings::instance().reload();
        CountingConfig fresh;
        EXPECT_EQ(getter.read(fresh), getter.expected) << getter.name;
        // The second read finds the marker set, so it must give the same answer while the count
        // stays at 1.
        EXPECT_EQ(getter.read(fresh), getter.expected) << getter.name;
        EXPECT_EQ(fresh.initialisations, 1) << getter.name;
        EXPECT_EQ(keysOnDisk(), kDefaults) << getter.name;
    }
}

TEST_F(AudioConfigUtilTest, AFirstSaverWritesTheDefaultsThenItsOwnValue) {
    config.saveDotColorStyle(2);
    // The defaults have to be written before the saver's value. In the other order dot_color_type
    // would end as "0" instead of "2".
    std::map<std::string, std::string> expected = kDefaults;
    expected["dot_color_type"] = "2";
    EXPECT_EQ(keysOnDisk(), expected);
    EXPECT_EQ(config.initialisations, 1);
}

TEST_F(AudioConfigUtilTest, EverySaverIsOnDiskBeforeItReturns) {
    // Each value saved here differs from its default, for example 3 against 0 and 40 against 0, so
    // a lost write cannot pass unnoticed.
    config.savePlayEffectStatus(false);
    config.savePlayBackgroundMusicStatus(false);
    config.saveDotColorStyle(3);
    config.saveVibrationStatus(true);
    // The name is stored in an XML attribute, so quotes and multi-byte characters have to survive
    // both the writing and the parsing.
    config.savePlayerNickName("Zoë 'the' \"dot\" 🎨");
    config.saveBuyDots(40);
    const std::map<std::string, std::string> expected = {
        {"isXMLFileExist", "true"},
        {"isShouldPlayEffectAudio", "false"},
        {"isShouldPlayBackgroundAudio", "false"},
        {"dot_color_type", "3"},
        {"player_nick_name", "Zoë 'the' \"dot\" 🎨"},
        {"is_should_vibration", "true"},
        {"buy_dot_count", "40"},
    };
    EXPECT_EQ(keysOnDisk(), expected);
    EXPECT_FALSE(config.isShouldPlayEffectAudio());
    EXPECT_FALSE(config.isShouldPlayBackgroundAudio());
    EXPECT_EQ(config.getDotColorStyle(), 3);
    EXPECT_TRUE(config.getVibrationStatus());
    EXPECT_EQ(config.getPlayerNickName(), "Zoë 'the' \"dot\" 🎨");
    EXPECT_EQ(config.getBudyDots(), 40);
    // The first saver initialised; the other savers and all the getters found the marker set.
    EXPECT_EQ(config.initialisations, 1);

    // Once the marker is set, an empty nickname is kept as it is.
    config.savePlayerNickName("");
    EXPECT_EQ(config.getPlayerNickName(), "");
    EXPECT_EQ(keysOnDisk()["player_nick_name"], "");
}

TEST_F(AudioConfigUtilTest, ALostMarkerResetsEveryKeyThePlayersChoicesIncluded) {
    config.saveDotColorStyle(3);
    config.savePlayerNickName("Ann");
    config.saveVibrationStatus(true);
    // The same accessor object is used before and after the marker goes, so this also shows that
    // it asks the store again instead of remembering that it has initialised.
    StoredSettings::instance().setBoolForKey("isXMLFileExist", false);
    StoredSettings::instance().flush();

    EXPECT_EQ(config.getDotColorStyle(), 0);
    EXPECT_EQ(keysOnDisk(), kDefaults);
    // One run came from the first saver and the second from the getter after the marker was
    // cleared.
    EXPECT_EQ(config.initialisations, 2);
}

TEST_F(AudioConfigUtilTest, ADamagedSettingsFileIsReplacedByAWholeFileOfDefaults) {
    // The binary sample passes its length of 16 because it contains zero bytes; built from the
    // literal alone, the string would end after the first 8.
    const std::pair<const char*, std::string> damaged[] = {
        {"truncated", "<?xml version=\"1.0\"?>\n<settings>\n<entry key=\"isXMLFileExist\" val"},
        {"not XML", std::string("\x89PNG\r\n\x1a\n\0\0binary", 16)},
        {"no marker", "<?xml version=\"1.0\"?><settings><entry key=\"dot_color_type\" "
                      "value=\"2\"/><entry key=\"player_nick_name\" value=\"Ann\"/></settings>"},
    };
    for (const auto& [name, text] : damaged) {
        writeSettingsFile(text);
        CountingConfig fresh;
        EXPECT_EQ(fresh.getPlayerNickName(), "Player") << name;
        EXPECT_EQ(fresh.initialisations, 1) << name;
        // Messages about the damaged text are dropped here, so what is checked next comes from
        // reading the rewritten file.
        log.clear();
        EXPECT_EQ(keysOnDisk(), kDefaults) << name;
        EXPECT_TRUE(log.lines().empty()) << name << ": the rewritten file reads cleanly";
    }
}

// A marker that is anything but "true" resets every preference to its default, as it always did;
// the file with the player's choices is copied aside first and one log line says where. A file
// the store could not read is kept by the store itself, and said so once.
TEST_F(AudioConfigUtilTest, AFileWhoseMarkerIsNotTrueIsCopiedAsideBeforeTheDefaults) {
    // All three choices differ from the defaults, so a value that survived the reset would show in
    // the comparison.
    const std::string prefs = "<entry key=\"dot_color_type\" value=\"2\"/><entry "
                              "key=\"player_nick_name\" value=\"Ann\"/><entry "
                              "key=\"is_should_vibration\" value=\"true\"/>";
    // The marker must match "true" exactly, so "TRUE" and "1" count as unset. The last text does
    // hold a true marker but lacks the closing settings tag, so the file cannot be read and the
    // marker does not help.
    const std::pair<const char*, std::string> files[] = {
        {"no marker", "<settings>" + prefs + "</settings>"},
        {"marker false",
         "<settings><entry key=\"isXMLFileExist\" value=\"false\"/>" + prefs + "</settings>"},
        {"marker TRUE",
         "<settings><entry key=\"isXMLFileExist\" value=\"TRUE\"/>" + prefs + "</settings>"},
        {"marker 1",
         "<settings><entry key=\"isXMLFileExist\" value=\"1\"/>" + prefs + "</settings>"},
        {"unreadable", "<settings><entry key=\"isXMLFileExist\" value=\"true\"/>" + prefs},
    };
    const std::string aside = StoredSettings::instance().getFilePath() + ".unreadable";
    for (const auto& [name, text] : files) {
        // All cases use the same name for the copy, so one left by the previous case has to go
        // before this one is judged.
        std::remove(aside.c_str());
        writeSettingsFile(text);
        // Clearing after the reload means that the one expected line has to be logged while the
        // getter runs.
        log.clear();
        CountingConfig fresh;
        EXPECT_EQ(fresh.getDotColorStyle(), 0) << name;
        EXPECT_EQ(log.count(" is kept as " + aside), 1) << name;
        EXPECT_EQ(log.lines().size(), 1u) << name;
        EXPECT_EQ(keysOnDisk(), kDefaults) << name;
        std::ifstream in(aside, std::ios::binary);
        // The copy must equal the original byte for byte, which shows that it was taken before the
        // defaults replaced the file.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text) << name;
    }

    // A first run finds no file and keeps none.
    std::remove(aside.c_str());
    // The last case left defaults on disk and in memory; removing the file and reloading clears
    // both.
    std::remove(StoredSettings::instance().getFilePath().c_str());
    StoredSettings::instance().reload();
    log.clear();
    CountingConfig fresh;
    EXPECT_EQ(fresh.getPlayerNickName(), "Player");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(std::ifstream(aside).good());
}
