#pragma once

#include <string>

// Where the game's database file lies, and how a host puts the starter file there.
namespace DatabaseFile {

// The name the game opens, and the name of the starter file the host packages.
inline constexpr const char* kFileName = "_info.bin";

// The writable directory, "../", "databases/", then the name: a folder beside the writable one.
std::string pathFor(const std::string& name);

// Copies `starter` to `target` when nothing lies at `target` yet, through a temporary file beside
// it that is forced to disk and then renamed, so `target` is never half-written; missing folders
// are made. A `target` that holds anything is never touched; an empty one counts as absent. True
// when a database file lies at `target`.
bool placeStarterIfAbsent(const std::string& starter, const std::string& target);

} // namespace DatabaseFile
