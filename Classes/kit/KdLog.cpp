#include "Classes/kit/KdLog.h"

#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

void KdLog(const char* format, ...) {
    static constexpr char kPrefix[] = "HueChain: ";
    char buffer[16384];
    va_list args;
    va_start(args, format);
    // vsnprintf stops at the end of the buffer and terminates it, so a long message is cut.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string line(kPrefix);
    line += buffer;
    engine::writeLogLine(line);
}
