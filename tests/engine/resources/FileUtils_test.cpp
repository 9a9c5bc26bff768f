/*
 * Builds small file trees in a temporary directory and checks how names are resolved against the
 * search paths and the resource root, how files are read and where writable data goes. The fixture
 * starts an engine for each test, because FileUtils::instance() needs a living Runtime. Tests
 * create their files first, then set the root and the search paths, and compare full paths as
 * plain strings, so separators count too.
 */
#include "engine/resources/FileUtils.h"

#include "engine/platform/Runtime.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using engine::FileUtils;
namespace fs = std::filesystem;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    // A fresh engine for each test; it ends with the fixture.
    engine::Runtime runtime;
    static FileUtils& files() { return FileUtils::instance(); }
    // Creates missing parent directories as well. The stream is a temporary that closes at the end
    // of its statement, so the content is on the disk when this returns.
    void makeFile(const std::string& relative, const std::string& content = "x") {
        fs::create_directories(fs::path(dir + relative).parent_path());
        std::ofstream(dir + relative, std::ios::binary) << content;
    }

    testing_support::TempDir temp;
    // Initialised from temp and therefore declared after it. The path ends in a separator, so
    // tests append names to it directly.
    const std::string dir = temp.path();
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderAndTheRootAfterThem) {
    makeFile("hd/bg.png");
    makeFile("images/bg.png");
    makeFile("images/dot.png");
    makeFile("bg.png");
    makeFile("audio/ic_button.mp3");
    makeFile("fonts/LiberationSans-Regular.ttf");
    files().setResourceRoot(dir);
    files().setSearchPaths({"hd", "images"});

    // The name exists in hd, in images and in the root. The first search path wins, and the root
    // would come last.
    EXPECT_EQ(files().fullPathForFilename("bg.png"), dir + "hd/bg.png");
    EXPECT_EQ(files().fullPathForFilename("dot.png"), dir + "images/dot.png");
    EXPECT_EQ(files().fullPathForFilename("audio/ic_button.mp3"), dir + "audio/ic_button.mp3");
    EXPECT_EQ(files().fullPathForFilename("fonts/LiberationSans-Regular.ttf"),
              dir + "fonts/LiberationSans-Regular.ttf");

    // A separator at the end of a search path is not doubled in the result.
    files().setSearchPaths({"images/"});
    EXPECT_EQ(files().fullPathForFilename("bg.png"), dir + "images/bg.png");
    files().setSearchPaths({});
    EXPECT_EQ(files().fullPathForFilename("bg.png"), dir + "bg.png");
    // An absolute search path is used as it is and not placed under the root.
    files().addSearchPath(dir + "hd");
    EXPECT_EQ(files().fullPathForFilename("bg.png"), dir + "hd/bg.png");
    EXPECT_EQ(files().getSearchPaths(), std::vector<std::string>{dir + "hd"});
}

TEST_F(FileUtilsTest, AMissingNameResolvesUnderTheRootAndAnAbsoluteNameStaysAsItIs) {
    // Cuts off the final separator, which the root must get back when it is set.
    files().setResourceRoot(dir.substr(0, dir.size() - 1));
    files().addSearchPath("images");

    EXPECT_EQ(files().getResourceRoot(), dir);
    // Resolving does not report a missing file: the name falls through to the root. Whether it
    // exists has to be asked with isFileExist().
    EXPECT_EQ(files().fullPathForFilename("missing.png"), dir + "missing.png");
    EXPECT_FALSE(files().isFileExist("missing.png"));
    EXPECT_EQ(files().fullPathForFilename("/no/such/file.png"), "/no/such/file.png");

    makeFile("folder/inside.txt");
    EXPECT_FALSE(files().isFileExist("folder")) << "a directory is not a file";
    EXPECT_TRUE(files().isFileExist("folder/inside.txt"));
    EXPECT_TRUE(files().isFileExist(dir + "folder/inside.txt"));
}

TEST_F(FileUtilsTest, ReadFileGivesTheExactBytesOrNothing) {
    // The length is given because the bytes contain a zero. Without it the string would stop after
    // the first 6 bytes instead of holding all 12.
    const std::string bytes("line\r\n\0\xff end", 12);
    makeFile("images/data.bin", bytes);
    files().setResourceRoot(dir);
    files().addSearchPath("images");

    EXPECT_EQ(files().readFile("data.bin"), bytes);
    EXPECT_EQ(files().readFile(dir + "images/data.bin"), bytes);
    EXPECT_EQ(files().readFile("missing.bin"), std::nullopt);
}

TEST_F(FileUtilsTest, TheWritablePathEndsInASeparatorAndIsCreated) {
    // With nothing set, the current working directory is used.
    EXPECT_EQ(files().getWritablePath(), fs::current_path().string() + "/");

    files().setWritablePath(dir + "a/b");
    EXPECT_EQ(files().getWritablePath(), dir + "a/b/");
    EXPECT_TRUE(fs::is_directory(dir + "a/b"));

    // A path that already ends in a separator comes back unchanged.
    files().setWritablePath(dir);
    EXPECT_EQ(files().getWritablePath(), dir);
}

TEST_F(FileUtilsTest, AWritablePathThatCannotBeCreatedIsLogged) {
    // An ordinary file stands where a directory would be needed, so creating a directory below it
    // must fail.
    makeFile("blocker");
    testing_support::LogCapture log;
    files().setWritablePath(dir + "blocker/save");
    // The path is taken over even though it could not be created. The log line is the only sign of
    // the failure checked here.
    EXPECT_EQ(files().getWritablePath(), dir + "blocker/save/");
    EXPECT_EQ(log.count("cannot create the writable directory " + dir + "blocker/save/"), 1);
}

} // namespace
