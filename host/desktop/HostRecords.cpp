/*
 * Keeps the best scores and the last award day in memory and mirrors them to a small XML file. The
 * constructor reads the file once; from then on the members count, and a setter that changes a
 * value writes the whole file again. After a failed write the new value stays in memory and goes
 * out with the next successful save. An unreadable file is only noted while loading; the first
 * save moves it aside.
 */
#include "host/desktop/HostRecords.h"

#include "engine/base/Log.h"

#include <tinyxml2.h>

#include <cstdio>
#include <filesystem>
#include <utility>

namespace {
constexpr const char* kRoot = "hostRecords";
// Indexed by mode number and used as attribute names, so the order must match best_ and isMode().
constexpr std::array<const char*, 2> kModeNames{"classic", "arcade"};

bool isMode(int mode) {
    return mode == 0 || mode == 1;
}
} // namespace

HostRecords::HostRecords(std::string path) : path_(std::move(path)) {
    load();
}

int HostRecords::bestScore(int mode) const {
    return isMode(mode) ? best_[std::size_t(mode)] : 0;
}

void HostRecords::submitScore(int mode, int score) {
    if (!isMode(mode)) {
        engine::log("host: score %d of unknown mode %d ignored", score, mode);
        return;
    }
    // A tie returns here too and costs no write.
    if (score <= best_[std::size_t(mode)])
        return;
    best_[std::size_t(mode)] = score;
    save();
}

void HostRecords::setAwardDay(const std::string& day) {
    if (day == awardDay_)
        return;
    awardDay_ = day;
    save();
}

void HostRecords::load() {
    // With an error_code the check does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code missing;
    if (!std::filesystem::exists(path_, missing))
        return;
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* root = nullptr;
    if (document.LoadFile(path_.c_str()) == tinyxml2::XML_SUCCESS)
        root = document.FirstChildElement(kRoot);
    if (!root) {
        engine::log("host: cannot read %s; starting with empty records", path_.c_str());
        unreadable_ = true;
        return;
    }
    for (std::size_t mode = 0; mode < kModeNames.size(); ++mode) {
        int best = 0;
        // An absent, non-numeric, zero or negative attribute leaves the mode's best at 0.
        if (root->QueryIntAttribute(kModeNames[mode], &best) == tinyxml2::XML_SUCCESS && best > 0)
            best_[mode] = best;
    }
    if (const char* day = root->Attribute("awardDay"))
        awardDay_ = day;
}

void HostRecords::save() {
    std::error_code ignored;
    if (unreadable_) {
        // Kept for whoever wants to look at it, instead of being silently overwritten.
        std::filesystem::rename(path_, path_ + ".unreadable", ignored);
        unreadable_ = false;
    }
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = document.NewElement(kRoot);
    for (std::size_t mode = 0; mode < kModeNames.size(); ++mode)
        root->SetAttribute(kModeNames[mode], best_[mode]);
    root->SetAttribute("awardDay", awardDay_.c_str());
    document.InsertEndChild(root);
    const std::string temporary = path_ + ".tmp";
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    // The old file stays in place until a complete temporary one is renamed over it, so a failed
    // write does not damage the earlier records.
    if (document.SaveFile(temporary.c_str()) != tinyxml2::XML_SUCCESS ||
        std::rename(temporary.c_str(), path_.c_str()) != 0) {
        engine::log("host: cannot write %s", path_.c_str());
        std::filesystem::remove(temporary, ignored);
    }
}
