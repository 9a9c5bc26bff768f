#pragma once

#include <optional>
#include <string>

// Where the desktop program finds what it ships and keeps what it saves. Every folder ends in
// '/'.
struct DesktopPaths {
    // The game's Resources folder (images/, audio/, fonts/).
    std::string resources;
    // The starter database the host places on the first run.
    std::string starterDatabase;
    // The window icon.
    std::string icon;
    // The player's data: the writable directory "files/" inside it, and the database's
    // "databases/" beside that, as the game's "../databases/" expects.
    std::string dataDir;

    std::string writableDir() const { return dataDir + "files/"; }
    // Whether `path`, with its links and dots resolved, lies inside the data directory; true
    // when that cannot be told, so nothing is written over the player's data by mistake.
    bool holdsData(const std::string& path) const;

    // Looks beside the program (a build tree) and then in ../share/hue-chain (an installed
    // copy). The data directory is `dataDirOption` when given, else the desktop's usual place
    // for it (SDL's pref path), else "hue-chain-data" in the current directory (logged).
    // Nothing, with `error` saying why, when the data directory cannot be placed: a relative
    // option or the fallback inside a working folder that was deleted.
    static std::optional<DesktopPaths> find(const std::string& dataDirOption, std::string& error);
};
