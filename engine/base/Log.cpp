#include "engine/base/Log.h"

#include "engine/platform/Runtime.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace engine {

namespace {
constexpr std::string_view kEnginePrefix = "engine: ";

// The image decoder's workers log too; lines never interleave and the sink sees one at a time.
std::mutex& lineLock() {
    static std::mutex lock;
    return lock;
}
} // namespace

void writeLogLine(std::string_view line) {
    const std::lock_guard<std::mutex> hold(lineLock());
    // A line written before the engine starts or after it ended still reaches the console.
    if (Runtime::isAlive() && Runtime::current().logSink_) {
        Runtime::current().logSink_(line);
        return;
    }
    // The game's own lines are its output; the engine's and the host's are diagnostics.
    std::FILE* out = line.starts_with(kEnginePrefix) ? stderr : stdout;
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}

LogSink setLogSink(LogSink sink) {
    const std::lock_guard<std::mutex> hold(lineLock());
    return std::exchange(Runtime::current().logSink_, std::move(sink));
}

void log(const char* format, ...) {
    char buffer[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    writeLogLine(std::string(kEnginePrefix) + buffer);
}

} // namespace engine
