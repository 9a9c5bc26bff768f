#include "engine/base/Log.h"

#include "engine/platform/Runtime.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <utility>

namespace engine {

void writeLogLine(std::string_view line) {
    // A line written before the engine starts or after it ended still reaches the console.
    if (Runtime::isAlive() && Runtime::current().logSink_) {
        Runtime::current().logSink_(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

LogSink setLogSink(LogSink sink) {
    return std::exchange(Runtime::current().logSink_, std::move(sink));
}

void log(const char* format, ...) {
    char buffer[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    writeLogLine(std::string("engine: ") + buffer);
}

} // namespace engine
