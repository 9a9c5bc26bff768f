#include "host/desktop/DesktopPaths.h"

#include "Classes/services/DatabaseFile.h"
#include "engine/base/Log.h"

#include <SDL.h>

#include <filesystem>

namespace {
constexpr const char* kOrganisation = "HueChain";
constexpr const char* kApplication = "hue-chain";
constexpr const char* kInstalledShare = "../share/hue-chain/";
constexpr const char* kStarterFolder = "starter/";
constexpr const char* kIcon = "Resources/images/window_icon.png";

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir;
}

std::string programDir() {
    char* base = SDL_GetBasePath();
    if (!base)
        return withSlash(std::filesystem::current_path().string());
    std::string dir = base;
    SDL_free(base);
    return withSlash(dir);
}

// The first of the two places that holds `relative`; the build tree's when neither does.
std::string shipped(const std::string& program, const std::string& relative) {
    const std::string installed = program + kInstalledShare + relative;
    std::error_code ignored;
    if (!std::filesystem::exists(program + relative, ignored) &&
        std::filesystem::exists(installed, ignored))
        return installed;
    return program + relative;
}

std::string dataDirFor(const std::string& option) {
    if (!option.empty())
        return withSlash(std::filesystem::absolute(option).lexically_normal().string());
    if (char* pref = SDL_GetPrefPath(kOrganisation, kApplication)) {
        std::string dir = pref;
        SDL_free(pref);
        return withSlash(dir);
    }
    const std::string fallback =
        withSlash((std::filesystem::current_path() / "hue-chain-data").string());
    engine::log("host: no home directory for the player's data (%s); using %s", SDL_GetError(),
                fallback.c_str());
    return fallback;
}
} // namespace

DesktopPaths DesktopPaths::find(const std::string& dataDirOption) {
    const std::string program = programDir();
    DesktopPaths paths;
    paths.resources = withSlash(shipped(program, "Resources"));
    paths.starterDatabase = shipped(program, std::string(kStarterFolder) + DatabaseFile::fileName);
    paths.icon = shipped(program, kIcon);
    paths.dataDir = dataDirFor(dataDirOption);
    std::error_code failed;
    std::filesystem::create_directories(paths.dataDir, failed);
    if (failed)
        engine::log("host: cannot make %s (%s)", paths.dataDir.c_str(), failed.message().c_str());
    return paths;
}
