/*
 * Points the engine's log at a sink that appends to this object's vector; the destructor clears
 * it, since the sink holds `this`.
 */
#include "tests/support/LogCapture.h"

#include "engine/base/Log.h"

namespace testing_support {

LogCapture::LogCapture() {
    engine::setLogSink([this](std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() {
    engine::setLogSink({});
}

int LogCapture::count(const std::string& text) const {
    int n = 0;
    for (const std::string& line : lines_)
        if (line.find(text) != std::string::npos)
            ++n;
    return n;
}

} // namespace testing_support
