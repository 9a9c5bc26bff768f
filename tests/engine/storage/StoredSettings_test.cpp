/*
 * Tests the settings store against real files in a temporary directory. Values are set in memory,
 * written by flush and, after reload, read back from disk on the next access; a reload is
 * therefore what proves that a value reached the file. Other tests put broken files or blocking
 * directories in the way and check the log, the return value and the bytes left on disk. The store
 * is a single shared instance, so the fixture points it at its own directory and reloads it around
 * each test.
 */
#include "engine/storage/StoredSettings.h"

#include "engine/backends/headless/HeadlessHost.h"
#include "engine/platform/Runtime.h"
#include "engine/resources/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using engine::FileUtils;
using engine::StoredSettings;
namespace fs = std::filesystem;

namespace {

class StoredSettingsTest : public ::testing::Test {
protected:
    // A fresh engine for each test; it ends with the fixture.
    engine::Runtime runtime;
    // The path is set first, so whatever the shared store reads after the reload comes from this
    // test's directory.
    void SetUp() override {
        FileUtils::instance().setWritablePath(dir);
        settings().reload();
    }
    // Values left in memory would otherwise pass to the next test, as the store outlives the
    // fixture.
    void TearDown() override { settings().reload(); }

    static StoredSettings& settings() { return StoredSettings::instance(); }
    // The directory path already ends in a separator, so names are simply appended to it.
    std::string filePath() const { return dir + "UserDefault.xml"; }
    void writeSettingsFile(const std::string& text) const {
        // The temporary stream is closed at the end of the statement, so the whole text is on disk
        // before the next read. Binary mode keeps line ends as given.
        std::ofstream(filePath(), std::ios::binary) << text;
    }
    std::string readSettingsFile() const {
        std::ifstream in(filePath(), std::ios::binary);
        // Stream buffer iterators take every byte, white space included, which the byte
        // comparisons rely on.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Directory entries come in no fixed order, so a comparison with a list is sound only for one
    // name or none.
    std::vector<std::string> filesInDir() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        return names;
    }
    // The file on disk is whole: a real XML parser reads it without complaint.
    void expectWholeFile() const {
        tinyxml2::XMLDocument document;
        const std::string text = readSettingsFile();
        EXPECT_EQ(document.Parse(text.data(), text.size()), tinyxml2::XML_SUCCESS) << text;
    }

    testing_support::TempDir temp;
    // Declared after temp because it is initialised from it.
    const std::string dir = temp.path();
};

TEST_F(StoredSettingsTest, EveryTypeRoundTripsThroughTheFile) {
    EXPECT_EQ(settings().getFilePath(), filePath());
    settings().setBoolForKey("isShouldPlayEffectAudio", true);
    settings().setBoolForKey("is_should_vibration", false);
    settings().setIntegerForKey("dot_color_type", 3);
    // The two ends of the int range would show an overflow or a lost sign in the conversion to
    // text and back.
    settings().setIntegerForKey("lowest", INT_MIN);
    settings().setIntegerForKey("highest", INT_MAX);
    settings().setStringForKey("player_nick_name", "Player");
    ASSERT_TRUE(settings().flush());

    // Drops the values in memory; without it the checks below would pass even if nothing had been
    // written.
    settings().reload();
    EXPECT_TRUE(settings().getBoolForKey("isShouldPlayEffectAudio"));
    // The default is the opposite of the stored value, so false can only come from the file.
    EXPECT_FALSE(settings().getBoolForKey("is_should_vibration", true));
    EXPECT_EQ(settings().getIntegerForKey("dot_color_type"), 3);
    EXPECT_EQ(settings().getIntegerForKey("lowest"), INT_MIN);
    EXPECT_EQ(settings().getIntegerForKey("highest"), INT_MAX);
    EXPECT_EQ(settings().getStringForKey("player_nick_name"), "Player");
}

TEST_F(StoredSettingsTest, MissingKeysGiveTheDefaultsWithoutTouchingTheDisk) {
    testing_support::LogCapture log;
    EXPECT_FALSE(settings().getBoolForKey("isXMLFileExist"));
    EXPECT_EQ(settings().getIntegerForKey("buy_dot_count"), 0);
    EXPECT_EQ(settings().getStringForKey("player_nick_name"), "");
    EXPECT_TRUE(settings().getBoolForKey("isXMLFileExist", true));
    EXPECT_EQ(settings().getIntegerForKey("buy_dot_count", 7), 7);
    EXPECT_EQ(settings().getStringForKey("player_nick_name", "Player"), "Player");
    // A settings file that does not exist is an ordinary first run and not worth a log line.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(filesInDir().empty());
}

TEST_F(StoredSettingsTest, ValuesOfAnotherTypeAndBrokenEntriesGiveTheDefault) {
    // The fixture has already reloaded by now, yet these entries are found: the file is read at
    // the first access after a reload and not by the reload itself.
    writeSettingsFile(R"(<?xml version="1.0" encoding="UTF-8"?>
<settings>
    <entry key="yes" value="yes"/>
    <entry key="upper" value="TRUE"/>
    <entry key="one" value="1"/>
    <entry key="empty" value=""/>
    <entry key="suffix" value="12abc"/>
    <entry key="spaced" value=" 5"/>
    <entry key="plus" value="+5"/>
    <entry key="huge" value="99999999999"/>
    <entry key="decimal" value="2.5"/>
    <entry value="orphan"/>
    <entry key="novalue"/>
    <entry key="kept" value="-42"/>
</settings>
)");
    testing_support::LogCapture log;
    // Asking once with each default shows that the default comes back, and not a fixed true or
    // false. Even "1" and "TRUE" do not count as booleans.
    for (const char* key : {"yes", "upper", "one", "empty", "suffix", "novalue"}) {
        EXPECT_TRUE(settings().getBoolForKey(key, true)) << key;
        EXPECT_FALSE(settings().getBoolForKey(key, false)) << key;
    }
    // The whole value must be a plain decimal number: a leading space, a plus sign or trailing
    // letters give the default, and so does 99999999999, which does not fit an int.
    for (const char* key : {"yes", "empty", "suffix", "spaced", "plus", "huge", "decimal"})
        EXPECT_EQ(settings().getIntegerForKey(key, -1), -1) << key;
    EXPECT_EQ(settings().getIntegerForKey("one"), 1);
    EXPECT_EQ(settings().getIntegerForKey("kept"), -42);
    EXPECT_EQ(settings().getStringForKey("yes"), "yes");
    // One entry lacks its key and the other its value. The entry whose value is present but empty
    // is not counted.
    EXPECT_EQ(log.count("entry without key or value, skipped"), 2);
}

TEST_F(StoredSettingsTest, TrickyStringsAndKeysRoundTripByteForByte) {
    // Several of these would not survive being written as they are: an XML parser turns a carriage
    // return into a line feed, and XML 1.0 does not allow the character \x01 at all. Leading,
    // trailing and lone spaces must not be trimmed either.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"quotes", R"(say "hi" & 'bye')"},
        {"markup", "<entry key=\"x\"/> ]]> &amp; &#13; <!-- -->"},
        {"emoji", "Joueur \xF0\x9F\x98\x80 \xE7\x8E\xA9\xE5\xAE\xB6 \xC3\xA9"},
        {"spaces only", "   "},
        {"edges", "  padded\t"},
        {"line ends", "a\nb\r\nc\rd\n"},
        {"controls", "\x01\x1f\t"},
        {"long", std::string(4096, 'x') + "\xE2\x82\xAC"},
        {"key \"with\" <odd> & chars \xF0\x9F\x8E\xB2", "value"},
        {"", "empty key"},
    };
    for (const auto& [key, value] : cases)
        settings().setStringForKey(key.c_str(), value);
    ASSERT_TRUE(settings().flush());
    // Reading back through the store alone could hide a private format, so a separate parser has
    // to accept the escaped text as well.
    expectWholeFile();

    settings().reload();
    for (const auto& [key, value] : cases)
        EXPECT_EQ(settings().getStringForKey(key.c_str()), value) << key;
}

TEST_F(StoredSettingsTest, EveryFlushLeavesOneWholeFileAndNoTemporaryFile) {
    for (int i = 0; i < 5; ++i) {
        settings().setIntegerForKey("count", i);
        // The values grow from 0 to 4 * 500 = 2000 bytes, so each round replaces the file with a
        // longer one.
        settings().setStringForKey(("key" + std::to_string(i)).c_str(), std::string(i * 500, 'v'));
        ASSERT_TRUE(settings().flush());
        // Checked after every flush, so a temporary file left by one round cannot be hidden by the
        // next.
        EXPECT_EQ(filesInDir(), std::vector<std::string>{"UserDefault.xml"});
        expectWholeFile();
    }
    settings().reload();
    EXPECT_EQ(settings().getIntegerForKey("count"), 4);
    EXPECT_EQ(settings().getStringForKey("key4"), std::string(2000, 'v'));
}

// A whole settings file of a player who has played before.
constexpr const char* kWholeFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<settings>
    <entry key="isXMLFileExist" value="true"/>
    <entry key="player_nick_name" value="Ann"/>
</settings>
)";

TEST_F(StoredSettingsTest, AFileThatCannotBeParsedReadsAsEmptyAndTheNextFlushMendsIt) {
    const std::string whole = kWholeFile;
    // Each of these must read as empty: files cut at different places, text that is not XML, and
    // sound XML under another root. The one cut inside a value ends after the "A" of "Ann", and
    // that piece must not come back as a name. The binary text gives its length, 16, because it
    // holds zero bytes.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"declaration only", "<?xml version=\"1.0\"?>"},
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"cut inside a value", whole.substr(0, whole.find("Ann") + 1)},
        {"no closing root", whole.substr(0, whole.find("</settings>"))},
        {"not XML", "isXMLFileExist=true\n"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"wrong root", "<preferences><entry key=\"isXMLFileExist\" value=\"true\"/></preferences>"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        writeSettingsFile(text);
        // Forgets the "Bo" of the case before, which would otherwise still be in memory.
        settings().reload();
        testing_support::LogCapture log;
        EXPECT_FALSE(settings().getBoolForKey("isXMLFileExist"));
        EXPECT_EQ(settings().getStringForKey("player_nick_name"), "");
        // Two reads and one line: the file is parsed at the first and its failure is not reported
        // again at the second.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(filePath()), std::string::npos) << log.lines()[0];
        EXPECT_EQ(log.count("reading it as empty"), 1);
        EXPECT_EQ(readSettingsFile(), text) << "reading never rewrites the file";

        settings().setStringForKey("player_nick_name", "Bo");
        ASSERT_TRUE(settings().flush());
        expectWholeFile();
        settings().reload();
        EXPECT_EQ(settings().getStringForKey("player_nick_name"), "Bo");
    }
}

TEST_F(StoredSettingsTest, AFailedFlushIsLoggedAndLeavesTheOldFileWhole) {
    settings().setStringForKey("player_nick_name", "Ann");
    ASSERT_TRUE(settings().flush());
    const std::string before = readSettingsFile();
    settings().setStringForKey("player_nick_name", "Bo");

    // Root ignores file permissions, so a directory stands in the way of the temporary file.
    fs::create_directory(filePath() + ".tmp");
    {
        // The capture covers only the failing flush, and its end leaves the log free for the steps
        // after it.
        testing_support::LogCapture log;
        EXPECT_FALSE(settings().flush());
        EXPECT_EQ(log.count("cannot write " + filePath() + ".tmp"), 1);
    }
    // New text goes to the temporary file first, so a failure there never touches the settings
    // file.
    EXPECT_EQ(readSettingsFile(), before);
    EXPECT_TRUE(fs::is_directory(filePath() + ".tmp")) << "what the store did not create stays";
    EXPECT_EQ(settings().getStringForKey("player_nick_name"), "Bo") << "memory keeps the change";

    fs::remove(filePath() + ".tmp");
    // Nothing is set again before this flush; it writes the change that the failed one left in
    // memory.
    ASSERT_TRUE(settings().flush());
    settings().reload();
    EXPECT_EQ(settings().getStringForKey("player_nick_name"), "Bo");
}

TEST_F(StoredSettingsTest, AFailedRenameIsLoggedAndRemovesTheTemporaryFile) {
    // This makes the settings path itself a directory with something in it, which a rename cannot
    // replace. The temporary file can be written this time, so the failure comes one step later.
    fs::create_directories(filePath() + "/occupied");
    settings().setIntegerForKey("dot_color_type", 2);
    testing_support::LogCapture log;
    EXPECT_FALSE(settings().flush());
    EXPECT_EQ(log.count("cannot replace " + filePath()), 1);
    // The store made this temporary file itself and so removes it, unlike the directory in the
    // test before, which it had to leave alone.
    EXPECT_FALSE(fs::exists(filePath() + ".tmp"));
    EXPECT_TRUE(fs::exists(filePath() + "/occupied"));
}

TEST_F(StoredSettingsTest, TheHostHearsOfEveryFlushThatReachedTheFileAndOfNoOther) {
    // A host that copies the saved files elsewhere (the browser's) copies them on each notice.
    engine::backends::HeadlessHost host;
    // Only the host is given; the other services stay null, as saving settings does not need them.
    engine::platform::install({nullptr, nullptr, nullptr, nullptr, &host});
    settings().setIntegerForKey("dot_color_type", 1);
    ASSERT_TRUE(settings().flush());
    EXPECT_EQ(host.savedFileChanges(), 1);

    // A directory under the temporary name makes the next flush fail before it changes the
    // settings file.
    fs::create_directory(filePath() + ".tmp");
    {
        testing_support::LogCapture log;
        EXPECT_FALSE(settings().flush());
    }
    EXPECT_EQ(host.savedFileChanges(), 1) << "a flush that failed changed nothing on disk";
    // The host is a local object, so it is taken out of the platform before it is destroyed.
    engine::platform::install({});
}

TEST_F(StoredSettingsTest, AChangedWritablePathIsReadAfresh) {
    settings().setStringForKey("player_nick_name", "Ann");
    ASSERT_TRUE(settings().flush());

    FileUtils::instance().setWritablePath(dir + "other");
    // The path was given without a separator at its end, and one has been added.
    EXPECT_EQ(settings().getFilePath(), dir + "other/UserDefault.xml");
    // There is no file in the new place, and the "Ann" in memory belongs to the old path, so
    // neither is used.
    EXPECT_EQ(settings().getStringForKey("player_nick_name"), "");
    settings().setStringForKey("player_nick_name", "Bo");
    ASSERT_TRUE(settings().flush());

    FileUtils::instance().setWritablePath(dir);
    // No reload is asked for: the change of path alone makes the store read the first file again,
    // where "Bo" was never written.
    EXPECT_EQ(settings().getStringForKey("player_nick_name"), "Ann");
}

TEST_F(StoredSettingsTest, ANullKeyOrANulByteIsLoggedAndNeverCrashes) {
    testing_support::LogCapture log;
    settings().setBoolForKey(nullptr, true);
    EXPECT_TRUE(settings().getBoolForKey(nullptr, true));
    EXPECT_EQ(settings().getIntegerForKey(nullptr, 5), 5);
    EXPECT_EQ(settings().getStringForKey(nullptr, "d"), "d");
    // Only the setter logs this line; the three reads with a null key just return their defaults.
    EXPECT_EQ(log.count("a value without a key is ignored"), 1);

    // The length 5 counts the zero byte in the middle; without it the string would end at "ab" and
    // there would be nothing to test.
    settings().setStringForKey("nul", std::string("ab\0cd", 5));
    EXPECT_EQ(log.count("the value for nul holds a NUL byte"), 1);
    ASSERT_TRUE(settings().flush());
    settings().reload();
    // The part before the zero byte is kept: of five bytes, the first two come back.
    EXPECT_EQ(settings().getStringForKey("nul"), "ab");
}

} // namespace

// A file the store cannot read is replaced by the next flush; the player's old file is copied
// aside first, byte for byte, and the one log line names the copy. An empty file holds nothing
// worth keeping.
TEST_F(StoredSettingsTest, AFileThatCannotBeReadIsCopiedAsideBeforeTheFlushReplacesIt) {
    const std::string whole = kWholeFile;
    // These two bytes mark little-endian UTF-16. The loop then puts a zero byte after each
    // character, which is right for this text because it is plain ASCII.
    std::string utf16 = "\xFF\xFE";
    for (char c : whole)
        utf16 += std::string{c, '\0'};
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"another root",
         "<preferences><entry key=\"isXMLFileExist\" value=\"true\"/></preferences>"},
        {"UTF-16", utf16},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
    };
    const std::string aside = filePath() + ".unreadable";
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // Takes away the copy made by the case before, so the one compared below must be new. In
        // the first round there is nothing to remove, which is no error.
        fs::remove(aside);
        writeSettingsFile(text);
        settings().reload();
        testing_support::LogCapture log;
        EXPECT_EQ(settings().getStringForKey("player_nick_name"), "");
        ASSERT_EQ(log.lines().size(), 1u);
        // The copy is reported by the read, before any flush, so the old file is already kept when
        // replacing it becomes possible.
        EXPECT_EQ(log.count("reading it as empty, a copy is kept as " + aside), 1)
            << log.lines()[0];

        settings().setStringForKey("player_nick_name", "Bo");
        ASSERT_TRUE(settings().flush());
        std::ifstream in(aside, std::ios::binary);
        // Compared after the flush has replaced the original, so this copy is all that is left of
        // the old bytes.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
        settings().reload();
        EXPECT_EQ(settings().getStringForKey("player_nick_name"), "Bo");
    }

    fs::remove(aside);
    writeSettingsFile("");
    settings().reload();
    testing_support::LogCapture log;
    EXPECT_EQ(settings().getStringForKey("player_nick_name"), "");
    // An empty file is still read as empty, but neither the log nor the disk shows a copy.
    EXPECT_EQ(log.count("copy"), 0);
    EXPECT_FALSE(fs::exists(aside));
}

// Where no copy can be kept, the player's file is the only one left of it: no flush replaces
// it, and the settings changed meanwhile stay in memory for the run.
TEST_F(StoredSettingsTest, AFileThatCannotBeReadNorCopiedAsideIsNeverReplaced) {
    const std::string broken = "<settings><entry key=\"player_nick_name\" value=\"Ann";
    writeSettingsFile(broken);
    // A directory under the copy's name keeps the copy from being written.
    fs::create_directory(filePath() + ".unreadable");
    settings().reload();
    testing_support::LogCapture log;
    EXPECT_EQ(settings().getStringForKey("player_nick_name"), "");
    EXPECT_EQ(log.count("no copy could be kept"), 1);

    settings().setStringForKey("player_nick_name", "Bo");
    // The flush refuses although the settings file could be written, since replacing it would lose
    // the only copy.
    EXPECT_FALSE(settings().flush());
    EXPECT_EQ(log.count(filePath() + " is left as it was"), 1);
    EXPECT_EQ(readSettingsFile(), broken);
    EXPECT_EQ(settings().getStringForKey("player_nick_name"), "Bo");

    fs::remove(filePath() + ".unreadable");
    // Forgets both "Bo" and the failed attempt, so the read below tries the copy again, now with
    // its name free.
    settings().reload();
    EXPECT_EQ(settings().getStringForKey("player_nick_name"), "");
    EXPECT_TRUE(settings().flush()) << "once a copy is kept, the file is mended";
}

// A file past a mebibyte is none the game wrote: it is not read at all, and it is kept aside as a
// file that cannot be parsed is, before the next flush writes a whole one. One at the limit is
// still read.
TEST_F(StoredSettingsTest, AFileLargerThanAnyTheGameWritesIsKeptAsideUnread) {
    const std::string whole = kWholeFile;
    const std::string aside = filePath() + ".unreadable";
    // Shifting 1 left by 20 gives 1048576 bytes, one mebibyte.
    const std::size_t limit = std::size_t(1) << 20;
    for (const std::size_t size : {limit, limit + 1, std::size_t(8) << 20}) {
        SCOPED_TRACE(size);
        fs::remove(aside);
        // White space after the root element is allowed in XML, so all three files are well formed
        // and differ only in size. Whatever is refused is refused for its length.
        const std::string text = whole + std::string(size - whole.size(), ' ');
        writeSettingsFile(text);
        settings().reload();
        testing_support::LogCapture log;
        if (size == limit) {
            EXPECT_EQ(settings().getStringForKey("player_nick_name"), "Ann");
            // The streamed message is evaluated only when the check fails, so an empty log is not
            // indexed.
            EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
            EXPECT_FALSE(fs::exists(aside));
            // The file at the limit was read normally, so there is no copy to check.
            continue;
        }
        EXPECT_EQ(settings().getStringForKey("player_nick_name"), "");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.count(filePath() + " holds " + std::to_string(size) + " bytes"), 1)
            << log.lines()[0];
        EXPECT_EQ(log.count("reading it as empty, a copy is kept as " + aside), 1)
            << log.lines()[0];
        // The size is compared first; the full comparison follows once the flush has replaced the
        // original.
        EXPECT_EQ(fs::file_size(aside), size);

        settings().setStringForKey("player_nick_name", "Bo");
        ASSERT_TRUE(settings().flush());
        expectWholeFile();
        std::ifstream in(aside, std::ios::binary);
        std::string kept(size, '\0');
        // A copy that is too short sets the stream's fail state, so the check below tests the
        // stream as well as the text. As a plain truth check it also keeps megabytes of text out
        // of a failure message.
        in.read(kept.data(), std::streamsize(size));
        EXPECT_TRUE(in && kept == text) << "the player's file is kept as it was";
    }
}
