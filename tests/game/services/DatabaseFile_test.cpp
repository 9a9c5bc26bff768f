/*
 * Checks how the starter database gets to the place where the game keeps it, and the file copy in
 * DBUtil. The tests share a fixture that holds a harness, a log capture and the starter's bytes,
 * against which results are compared. Placing must fill a missing or empty target, keep one that
 * holds anything, and leave no partial file after a failure. Copying must replace old content, log
 * which side could not be opened, and refuse a target that is the source under another name.
 */
#include "tests/game/services/DBUtilTestSupport.h"

#include <filesystem>

using services_test::readBytes;
using services_test::writeBytes;

namespace {

namespace fs = std::filesystem;

class DatabaseFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No host method answers in these tests, so the file work is done by the calls made in the
        // test bodies.
        harness.hostMethods().removeAll();
        starter = readBytes(HUE_STARTER_DATABASE);
        // An unread starter would make comparisons between two empty strings pass. A fatal failure
        // in SetUp also keeps the test body from running.
        ASSERT_FALSE(starter.empty());
    }
    std::string target() const { return DatabaseFile::pathFor(DatabaseFile::kFileName); }
    std::string folder() const { return fs::path(target()).parent_path().string(); }

    testing_support::GameHarness harness;
    testing_support::LogCapture log;
    std::string starter;
};

} // namespace

TEST_F(DatabaseFileTest, PlacesTheStarterWhenAbsentMakingItsFolderAndLeavingNoTemporary) {
    ASSERT_FALSE(fs::exists(folder()));
    EXPECT_TRUE(DatabaseFile::placeStarterIfAbsent(HUE_STARTER_DATABASE, target()));
    EXPECT_EQ(readBytes(target()), starter);
    // Lists the whole folder: exactly one entry, the target, means that no temporary file was left
    // beside it.
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(folder()), fs::directory_iterator()),
              std::vector<fs::path>{target()});
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(DatabaseFileTest, NeverTouchesWhatAlreadyLiesThere) {
    fs::create_directories(folder());
    writeBytes(target(), "the player's own database");
    // The answer is true although nothing is copied and the content is no database: what lies
    // there is not judged, just kept.
    EXPECT_TRUE(DatabaseFile::placeStarterIfAbsent(HUE_STARTER_DATABASE, target()));
    EXPECT_EQ(readBytes(target()), "the player's own database");

    fs::remove(target());
    // A directory in the target's place cannot serve as the database, so the answer is false, but
    // it is not removed either.
    fs::create_directory(target());
    EXPECT_FALSE(DatabaseFile::placeStarterIfAbsent(HUE_STARTER_DATABASE, target()));
    EXPECT_TRUE(fs::is_directory(target()));
}

TEST_F(DatabaseFileTest, AFailedCopyLeavesNeitherTargetNorTemporary) {
    // The folder is made even though the source is missing, so it must exist and be empty
    // afterwards.
    EXPECT_FALSE(DatabaseFile::placeStarterIfAbsent(harness.rootDir() + "/missing.bin", target()));
    EXPECT_EQ(log.count("in   打开文件失败"), 1);
    EXPECT_TRUE(fs::is_empty(folder()));

    fs::remove_all(folder());
    // A regular file now stands where the folder should be, so the folder cannot be made. The call
    // has to fail without clearing that file away.
    writeBytes(folder(), "");
    EXPECT_FALSE(DatabaseFile::placeStarterIfAbsent(HUE_STARTER_DATABASE, target()));
    EXPECT_TRUE(fs::is_regular_file(folder()));
}

TEST_F(DatabaseFileTest, CopyFileCopiesEveryByteAndLogsWhatItCannotOpen) {
    const std::string copy = harness.rootDir() + "/copy.bin";
    writeBytes(copy, "older and longer content that must go");
    EXPECT_TRUE(DBUtil::copyFile(HUE_STARTER_DATABASE, copy.c_str()));
    EXPECT_EQ(readBytes(copy), starter);

    // The source has to be opened before the target is emptied: copy.bin is the target of this
    // failed copy and must still equal the starter at the end of the test.
    EXPECT_FALSE(DBUtil::copyFile((harness.rootDir() + "/none").c_str(), copy.c_str()));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"HueChain: in   打开文件失败"});
    log.clear();
    EXPECT_FALSE(DBUtil::copyFile(copy.c_str(), (harness.rootDir() + "/no/dir/x").c_str()));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"HueChain: out  打开文件失败"});
    EXPECT_EQ(readBytes(copy), starter);
}

// Opening the target empties it; were it the source, the copy would report an empty file as a
// success. Every name of the one file is refused and the file stays whole.
TEST_F(DatabaseFileTest, CopyFileRefusesToCopyAFileOntoItself) {
    const std::string original = harness.rootDir() + "/scores.bin";
    fs::copy_file(HUE_STARTER_DATABASE, original);
    const std::string symlink = harness.rootDir() + "/symlink.bin";
    const std::string hardlink = harness.rootDir() + "/hardlink.bin";
    fs::create_symlink(original, symlink);
    fs::create_hard_link(original, hardlink);
    // For a root of /tmp/game this gives /tmp/game/../game/scores.bin. Comparing path strings
    // would miss it, and resolving paths would still miss the hard link, so the files themselves
    // must be compared.
    const std::string sameViaDots = harness.rootDir() + "/../" +
                                    fs::path(harness.rootDir()).filename().string() + "/scores.bin";

    for (const std::string& to : {original, symlink, hardlink, sameViaDots}) {
        log.clear();
        EXPECT_FALSE(DBUtil::copyFile(original.c_str(), to.c_str())) << to;
        EXPECT_EQ(log.count("[copyFile] from and to are one file, nothing copied"), 1) << to;
        EXPECT_EQ(readBytes(original), starter) << to;
    }
}

// A first start on a full disk: the copy fails, the game's open then makes an empty file. Once
// there is space, the next start fills that empty file and the game has its tables; a file that
// holds even one byte is the player's and stays as it is.
TEST_F(DatabaseFileTest, AnEmptyFileCountsAsAbsentButOneThatHoldsAnythingIsKept) {
    fs::create_directories(folder());
    writeBytes(target(), "");
    EXPECT_TRUE(DatabaseFile::placeStarterIfAbsent(HUE_STARTER_DATABASE, target()));
    EXPECT_EQ(readBytes(target()), starter);
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(folder()), fs::directory_iterator()),
              std::vector<fs::path>{target()});
    // Reading a row through SQLite shows that the filled file works as a database, beyond having
    // the right bytes.
    EXPECT_EQ(testing_support::SqliteFile(target()).query("select dot_count from dot_info"),
              (std::vector<std::vector<std::string>>{{"1000"}}));
    EXPECT_TRUE(log.lines().empty());

    // One zero byte is enough to be kept: the length decides, not whether the content means
    // anything.
    writeBytes(target(), std::string(1, '\0'));
    EXPECT_TRUE(DatabaseFile::placeStarterIfAbsent(HUE_STARTER_DATABASE, target()));
    EXPECT_EQ(readBytes(target()), std::string(1, '\0'));
}
