/*
 * Checks the text form of scripted input in both directions: parse and load turn lines into
 * events, takeDue hands them out as frames and seconds go by, and ReplayRecorder writes lines that
 * load can read again. What takeDue returns is taken out of the script, so the calls within a test
 * build on each other and their order matters. Tests that expect a complaint create an
 * engine::Runtime first and capture the log after it.
 */
#include "host/desktop/ReplayScript.h"

#include "engine/platform/Runtime.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {
using engine::InputEvent;
using Kind = InputEvent::Kind;

TEST(ReplayScript, ReadsEveryKindOfEventInOrder) {
    // Nine lines give seven events: the comment and the blank line count for nothing, and neither
    // the indent nor the carriage return spoils a line. In the text event the script itself holds
    // two backslashes, read as one, and a backslash with an n, read as a line break.
    ReplayScript script = ReplayScript::parse("# a chain of two\n"
                                              "frame 3 down 0 79 252\n"
                                              "  frame 3 move 0 120.5 252\r\n"
                                              "\n"
                                              "time 0.1 up 0 175 252\n"
                                              "frame 9 cancel 2 10 20\n"
                                              "frame 10 back\n"
                                              "frame 11 text Hi \\\\ there\\n\n"
                                              "frame 12 delete\n");
    EXPECT_EQ(script.size(), 7u);
    EXPECT_EQ(script.takeDue(0, 0), std::vector<InputEvent>{});
    // Both lines of frame 3 come out of one call in script order, while the next line stays behind
    // because 0.05 has not reached its time of 0.1.
    EXPECT_EQ(script.takeDue(3, 0.05),
              (std::vector<InputEvent>{InputEvent::touch(Kind::TouchDown, 0, {79, 252}),
                                       InputEvent::touch(Kind::TouchMove, 0, {120.5f, 252})}));
    // A time is reached by a frame that starts on it, even after float sums of 1/60.
    EXPECT_EQ(script.takeDue(5, 0.0999999999),
              std::vector<InputEvent>{InputEvent::touch(Kind::TouchUp, 0, {175, 252})});
    // Frame 100 is far past frames 9 to 12, yet nothing is dropped: overdue events all come at
    // once, still in order.
    EXPECT_EQ(script.takeDue(100, 10),
              (std::vector<InputEvent>{InputEvent::touch(Kind::TouchCancel, 2, {10, 20}),
                                       InputEvent::plain(Kind::Back),
                                       InputEvent::plain(Kind::Text, "Hi \\ there\n"),
                                       InputEvent::plain(Kind::DeleteBackward)}));
    EXPECT_TRUE(script.finished());
}

TEST(ReplayScript, ALineWaitsForTheOnesBeforeIt) {
    ReplayScript script = ReplayScript::parse("frame 10 back\nframe 2 delete\n");
    // The delete is due from frame 2 on, but it stands behind a line for frame 10, so frame 5
    // yields nothing and frame 10 yields both.
    EXPECT_TRUE(script.takeDue(5, 0).empty());
    EXPECT_EQ(script.takeDue(10, 0).size(), 2u);
}

TEST(ReplayScript, LinesItCannotReadAreLoggedAndSkipped) {
    engine::Runtime engine; // the log belongs to the engine
    testing_support::LogCapture log;
    // Only the first and last lines are good. The seven between fail for different reasons: a
    // frame that is no number, a negative one, an unknown first word, an unknown event, a
    // coordinate too few, one too many, and a time of nan, which has no order against any other
    // time.
    ReplayScript script = ReplayScript::parse("frame 1 back\n"
                                              "frame x back\n"
                                              "frame -1 back\n"
                                              "later 3 back\n"
                                              "frame 2 jump\n"
                                              "frame 2 down 0 79\n"
                                              "frame 2 down 0 79 252 9\n"
                                              "time nan back\n"
                                              "frame 3 delete\n");
    EXPECT_EQ(script.size(), 2u);
    EXPECT_EQ(log.count("not understood"), 7);
    // Lines are counted from one, so the first bad line is number 2.
    EXPECT_TRUE(log.contains("line 2 "));
}

TEST(ReplayScript, AMissingFileOrAFolderIsLoggedAndGivesNoScript) {
    engine::Runtime engine; // the log belongs to the engine
    const std::string folder = std::filesystem::temp_directory_path().string();
    // On Linux a folder can be opened like a file and only reading from it fails, so a check of
    // the open alone would let the second path through.
    for (const std::string& path : {std::string("/nonexistent/replay.txt"), folder}) {
        testing_support::LogCapture log;
        EXPECT_FALSE(ReplayScript::load(path)) << path;
        EXPECT_TRUE(log.contains("cannot read " + path)) << path;
    }
}

TEST(ReplayScript, WhatTheRecorderWritesPlaysBackTheSame) {
    // The fractions .25 and .5 are exact in binary, so the events can be compared for equality
    // after the trip through text. The text event holds a backslash, a line break and a space,
    // which would split or alter its line if written raw.
    const std::vector<InputEvent> session{InputEvent::touch(Kind::TouchDown, 0, {79.25f, 252}),
                                          InputEvent::touch(Kind::TouchMove, 3, {175, 300.5f}),
                                          InputEvent::touch(Kind::TouchUp, 0, {175, 252}),
                                          InputEvent::touch(Kind::TouchCancel, 1, {0, 960}),
                                          InputEvent::plain(Kind::Back),
                                          InputEvent::plain(Kind::Text, "a\\b\nc d"),
                                          InputEvent::plain(Kind::DeleteBackward)};
    const std::string path =
        (std::filesystem::temp_directory_path() / "hue-chain-record-test.txt").string();
    for (const bool byFrame : {true, false}) {
        {
            // The inner scope destroys the recorder before load opens the same path, so the file
            // is finished by the time it is read.
            ReplayRecorder recorder(path, byFrame);
            ASSERT_TRUE(recorder.isOpen());
            // Event i is stamped with frame 2i and second i / 4, which lets the checks below serve
            // both forms.
            for (std::size_t i = 0; i < session.size(); ++i)
                recorder.record(long(i) * 2, double(i) / 4, session[i]);
        }
        std::optional<ReplayScript> script = ReplayScript::load(path);
        ASSERT_TRUE(script);
        EXPECT_EQ(script->size(), session.size());
        // Frame 5 covers frames 0, 2 and 4, and second 0.5 covers 0, 0.25 and 0.5, so either form
        // gives up exactly three events.
        EXPECT_EQ(script->takeDue(5, 0.5).size(), 3u) << byFrame;
        EXPECT_EQ(script->takeDue(100, 100),
                  std::vector<InputEvent>(session.begin() + 3, session.end()));
    }
    std::remove(path.c_str());
}

TEST(ReplayScript, ARecordOnAFullDiskIsLoggedOnceAndFails) {
    engine::Runtime engine; // the log belongs to the engine
    testing_support::LogCapture log;
    // On Linux this device opens normally and refuses what is written to it for lack of space, so
    // the failure comes from writing and not from opening. Three records must still leave a single
    // line in the log.
    ReplayRecorder recorder("/dev/full", true);
    for (long frame = 0; frame < 3; ++frame)
        recorder.record(frame, 0, InputEvent::plain(Kind::Back));
    EXPECT_TRUE(recorder.failed());
    EXPECT_EQ(log.count("/dev/full"), 1);
}

TEST(ReplayScript, ARecordThatCannotBeOpenedFails) {
    engine::Runtime engine; // the log belongs to the engine
    testing_support::LogCapture log;
    // The folder does not exist, so the recorder has failed as soon as it is built, without a
    // single record.
    const ReplayRecorder recorder("/nonexistent/record.txt", true);
    EXPECT_TRUE(recorder.failed());
    EXPECT_EQ(log.count("/nonexistent/record.txt"), 1);
}

} // namespace
