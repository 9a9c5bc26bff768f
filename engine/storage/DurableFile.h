#pragma once

#include <string>

namespace engine {

// Writes `text` to a new file at `path` and forces it to the disk, so that a rename publishes a
// whole file. A file it could not finish is removed; whatever it could not open is left alone.
bool writeDurably(const std::string& path, const std::string& text);

// The name a file the game cannot use is kept under, beside it: its own name and ".unreadable".
std::string setAsidePath(const std::string& path);

enum class SetAside {
    Nothing,     // the file is missing or empty: there is nothing to keep
    Kept,        // a copy now lies at setAsidePath(path), forced to the disk
    AlreadyKept, // the copy there already holds these very bytes
    Failed,      // a copy could not be written
};

// Keeps a copy of a file that holds anything at setAsidePath(path) before the file is replaced;
// the file itself is not touched.
SetAside setAside(const std::string& path);

} // namespace engine
