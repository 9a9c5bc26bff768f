#pragma once

#include <string>
#include <vector>

namespace testing_support {

// Collects every log line written while it lives, instead of printing them. The log belongs to
// the engine's runtime: one must be alive for as long as the capture.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // How many lines contain `text`.
    int count(const std::string& text) const;
    bool contains(const std::string& text) const { return count(text) > 0; }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

} // namespace testing_support
