/*
 * Builds the paths the program runs with from two starting points: the folder the program lies in
 * and the player's data option. Shipped files are looked for from the first, while the data folder
 * is settled separately and then created. An empty string from a helper means failure, with the
 * reason in `error`, and `find` turns it into no result. `holdsData` later compares output paths
 * with the data folder found here.
 */
#include "host/desktop/DesktopPaths.h"

#include "Classes/services/DatabaseFile.h"
#include "engine/base/Log.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace {
namespace fs = std::filesystem;

constexpr const char* kOrganisation = "HueChain";
constexpr const char* kApplication = "hue-chain";
constexpr const char* kInstalledShare = "../share/hue-chain/";
constexpr const char* kStarterFolder = "starter/";
constexpr const char* kIcon = "Resources/images/window_icon.png";

// An empty name stays empty: a slash added to it would turn a failure into the root folder.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir;
}

// The working folder; empty with `error` set when it is gone (deleted under the shell).
std::string workingDir(std::string& error) {
    std::error_code failed;
    const fs::path dir = fs::current_path(failed);
    if (failed) {
        error = "cannot find the working folder (" + failed.message() + ")";
        return {};
    }
    return withSlash(dir.string());
}

// SDL hands over a string the caller must free, so it is copied first. `error` is set only when
// the working folder, the fallback, cannot be found either.
std::string programDir(std::string& error) {
    char* base = SDL_GetBasePath();
    if (!base)
        return workingDir(error);
    std::string dir = base;
    SDL_free(base);
    return withSlash(dir);
}

// The first of the two places that holds `relative`; the build tree's when neither does.
std::string shipped(const std::string& program, const std::string& relative) {
    const std::string installed = program + kInstalledShare + relative;
    std::error_code ignored;
    // The build tree wins when both places hold the file, and a lookup that fails counts as not
    // found.
    if (!fs::exists(program + relative, ignored) && fs::exists(installed, ignored))
        return installed;
    return program + relative;
}

std::string dataDirFor(const std::string& option, std::string& error) {
    if (!option.empty()) {
        std::error_code failed;
        const fs::path absolute = fs::absolute(option, failed);
        if (failed) {
            error = "cannot place the data folder \"" + option + "\" from the working folder (" +
                    failed.message() + ")";
            return {};
        }
        // Dots are resolved by text alone: "saves/../data" given in /home/p becomes
        // "/home/p/data/".
        return withSlash(absolute.lexically_normal().string());
    }
    if (char* pref = SDL_GetPrefPath(kOrganisation, kApplication)) {
        std::string dir = pref;
        SDL_free(pref);
        return withSlash(dir);
    }
    // Copied at once, since a later SDL error would replace the message.
    const std::string why = SDL_GetError();
    const std::string working = workingDir(error);
    if (working.empty()) {
        error = "no home directory for the player's data (" + why + ") and " + error;
        return {};
    }
    const std::string fallback = working + "hue-chain-data/";
    engine::log("host: no home directory for the player's data (%s); using %s", why.c_str(),
                fallback.c_str());
    return fallback;
}
} // namespace

std::optional<DesktopPaths> DesktopPaths::find(const std::string& dataDirOption,
                                               std::string& error) {
    error.clear();
    const std::string program = programDir(error);
    if (program.empty())
        return std::nullopt;
    DesktopPaths paths;
    paths.resources = withSlash(shipped(program, "Resources"));
    paths.starterDatabase = shipped(program, std::string(kStarterFolder) + DatabaseFile::kFileName);
    paths.icon = shipped(program, kIcon);
    paths.dataDir = dataDirFor(dataDirOption, error);
    if (paths.dataDir.empty())
        return std::nullopt;
    std::error_code failed;
    // A failure here is only logged, and the paths are still returned.
    fs::create_directories(paths.dataDir, failed);
    if (failed)
        engine::log("host: cannot make %s (%s)", paths.dataDir.c_str(), failed.message().c_str());
    return paths;
}

bool DesktopPaths::holdsData(const std::string& path) const {
    std::error_code failed;
    const fs::path folder = fs::weakly_canonical(fs::path(dataDir) / ".", failed);
    if (failed)
        return true;
    // Made absolute first: a relative name of a file still to be written has no part on the
    // disk to resolve, and would stay relative, telling nothing of where it lies.
    const fs::path absolute = fs::absolute(path, failed);
    if (failed)
        return true;
    const fs::path file = fs::weakly_canonical(absolute, failed);
    if (failed)
        return true;
    // Compared folder by folder, not as text: against /d/hue, /d/hue/files/a.png gives
    // "files/a.png" and is inside, while /d/hue2/a.png gives "../hue2/a.png" and is not. An empty
    // result means no relation could be found, which counts as inside.
    const fs::path inside = file.lexically_relative(folder);
    return inside.empty() || *inside.begin() != "..";
}
