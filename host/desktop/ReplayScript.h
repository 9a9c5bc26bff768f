#pragma once

#include "engine/input/InputEvent.h"

#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// Timed input in a small text format, one event a line, played in the order written:
//
//   # a comment
//   frame 12 down 0 79 252      touch 0 goes down at (79, 252) before frame 12 runs
//   time 0.5 move 0 175 252     ... moves once the game's clock has reached 0.5 s
//   frame 14 up 0 175 252       (also: cancel ID X Y)
//   frame 20 back               the back key
//   frame 30 text Hi\nthere     typed text; \n is a line feed and \\ a backslash
//   frame 31 delete             Backspace while typing
//
// Frames count from 0, the first frame of the run; times are the game's clock in seconds.
// Coordinates are design units (640 × 960, y up).
class ReplayScript {
public:
    struct Line {
        bool byFrame = true;
        long frame = 0;
        double seconds = 0;
        engine::InputEvent event;
    };

    // The lines of the file; nothing (logged) when it cannot be read. Lines that cannot be
    // understood are logged with their number and skipped.
    static std::optional<ReplayScript> load(const std::string& path);
    static ReplayScript parse(const std::string& text);
    // One line of the format (without its line break).
    static std::string format(const Line& line);

    // The events due before the frame `frame`, which starts at `seconds` on the game's clock.
    std::vector<engine::InputEvent> takeDue(long frame, double seconds);
    bool finished() const { return lines_.empty(); }
    std::size_t size() const { return lines_.size(); }

private:
    std::deque<Line> lines_;
};

// Writes a session's input in the replay format as it happens, a line at a time, so a session
// that ends abruptly still leaves every event before the end.
class ReplayRecorder {
public:
    // Logs once when the file cannot be opened or a line cannot be written; the session goes
    // on unrecorded from there.
    ReplayRecorder(const std::string& path, bool byFrame);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    bool isOpen() const { return file_ != nullptr; }
    // True once a write has failed: the record misses some of the session.
    bool failed() const { return failed_; }
    void record(long frame, double seconds, const engine::InputEvent& event);

private:
    void write(const std::string& text);

    std::FILE* file_ = nullptr;
    std::string path_;
    bool byFrame_;
    bool failed_ = false;
};
