#pragma once

#include <array>
#include <string>

// What the desktop host keeps for itself between runs, in its own small file in the data
// directory: the best score submitted in each mode, and the day the daily dots were last
// collected.
class HostRecords {
public:
    // Reads the file; a missing file is an empty record, an unreadable one is logged, set aside
    // beside itself (".unreadable") on the next save, and read as empty.
    explicit HostRecords(std::string path);

    // The best score submitted in the mode (0 classic, 1 arcade); 0 before any.
    int bestScore(int mode) const;
    // Keeps the score when it beats the mode's best; other modes are ignored (logged).
    void submitScore(int mode, int score);
    // "YYYY-MM-DD" of the last collection of the daily dots; empty before any.
    const std::string& awardDay() const { return awardDay_; }
    void setAwardDay(const std::string& day);

    const std::string& path() const { return path_; }

private:
    void load();
    // Replaces the file as a whole (temporary file, then rename); logs a failure.
    void save();

    std::string path_;
    std::array<int, 2> best_{0, 0};
    std::string awardDay_;
    bool unreadable_ = false;
};
