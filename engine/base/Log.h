#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Every console line of the engine and the game passes through here, so tests can read the log.
using LogSink = std::function<void(std::string_view line)>;

// Writes one line (without its line break) to the sink. Without one (or with no engine runtime
// alive), the engine's own lines go to standard error and the game's to standard output.
void writeLogLine(std::string_view line);
// Replaces the sink of the engine's runtime; an empty one restores standard output. Returns the
// previous sink. The sink ends with the runtime.
LogSink setLogSink(LogSink sink);

// The engine's own log: printf rules, prefixed "engine: ".
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace engine
