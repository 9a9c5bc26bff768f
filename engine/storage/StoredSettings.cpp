#include "engine/storage/StoredSettings.h"

#include "engine/base/Log.h"
#include "engine/platform/Runtime.h"
#include "engine/resources/FileUtils.h"
#include "engine/storage/DurableFile.h"

#include <tinyxml2.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace engine {

namespace {

const char* const kFileName = "UserDefault.xml";
const char* const kRoot = "settings";
const char* const kEntry = "entry";
// The game writes a few hundred bytes, and a nickname is five letters at most; a file of more
// than a mebibyte is none the game wrote, and reading and parsing it whole would hold up the
// start for seconds.
constexpr std::uintmax_t kLargestFile = std::uintmax_t(1) << 20;

// The values of a settings file, or nothing when it is not one; `problem` then says why.
std::optional<std::map<std::string, std::string>>
parseSettings(const std::string& path, const std::string& text, std::string& problem) {
    std::map<std::string, std::string> values;
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        problem = "cannot parse " + path + " (" + document.ErrorStr() + ")";
        return std::nullopt;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root || std::string(root->Name()) != kRoot) {
        problem = path + " has no <" + kRoot + "> root";
        return std::nullopt;
    }
    for (const tinyxml2::XMLElement* entry = root->FirstChildElement(kEntry); entry;
         entry = entry->NextSiblingElement(kEntry)) {
        const char* key = entry->Attribute("key");
        const char* value = entry->Attribute("value");
        if (!key || !value) {
            log("StoredSettings: %s line %d: entry without key or value, skipped", path.c_str(),
                entry->GetLineNum());
            continue;
        }
        values[key] = value;
    }
    return values;
}

// The next flush replaces a file that is read as empty with what is in memory, so the player's
// old file is copied aside first: whatever it still holds can be looked at or mended by hand.
std::string setAsideNote(const std::string& path, SetAside kept) {
    switch (kept) {
    case SetAside::Kept:
    case SetAside::AlreadyKept:
        return ", a copy is kept as " + setAsidePath(path);
    case SetAside::Failed:
        return ", and no copy could be kept as " + setAsidePath(path);
    case SetAside::Nothing:
        break;
    }
    return "";
}

std::string printSettings(const std::map<std::string, std::string>& values) {
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* root = document.NewElement(kRoot);
    document.InsertEndChild(root);
    for (const auto& [key, value] : values) {
        tinyxml2::XMLElement* entry = document.NewElement(kEntry);
        entry->SetAttribute("key", key.c_str());
        entry->SetAttribute("value", value.c_str());
        root->InsertEndChild(entry);
    }
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    // Reading XML turns a raw carriage return into a line feed; a character reference keeps it.
    // The printer writes none of its own, so every one found here belongs to a key or a value.
    std::string text;
    for (const char* c = printer.CStr(); *c; ++c) {
        if (*c == '\r')
            text += "&#13;";
        else
            text += *c;
    }
    return text;
}

} // namespace

StoredSettings& StoredSettings::instance() {
    return *Runtime::current().settings_;
}

bool StoredSettings::getBoolForKey(const char* key, bool defaultValue) {
    const std::string* value = find(key);
    if (value && *value == "true")
        return true;
    if (value && *value == "false")
        return false;
    return defaultValue;
}

int StoredSettings::getIntegerForKey(const char* key, int defaultValue) {
    const std::string* value = find(key);
    if (!value)
        return defaultValue;
    int number = 0;
    const char* end = value->data() + value->size();
    const auto [stop, error] = std::from_chars(value->data(), end, number);
    return error == std::errc() && stop == end ? number : defaultValue;
}

std::string StoredSettings::getStringForKey(const char* key, const std::string& defaultValue) {
    const std::string* value = find(key);
    return value ? *value : defaultValue;
}

void StoredSettings::setBoolForKey(const char* key, bool value) {
    store(key, value ? "true" : "false");
}

void StoredSettings::setIntegerForKey(const char* key, int value) {
    store(key, std::to_string(value));
}

void StoredSettings::setStringForKey(const char* key, const std::string& value) {
    const std::size_t nul = value.find('\0');
    if (key && nul != std::string::npos)
        log("StoredSettings: the value for %s holds a NUL byte; keeping the %zu bytes before it",
            key, nul);
    store(key, value.substr(0, nul));
}

bool StoredSettings::flush() {
    ensureLoaded();
    const std::string path = getFilePath();
    if (isFileHeld_) {
        log("StoredSettings: %s is left as it was, since what it holds could not be read nor "
            "copied aside; this run's settings are not written",
            path.c_str());
        return false;
    }
    const std::string temporary = path + ".tmp";
    if (!writeDurably(temporary, printSettings(values_))) {
        log("StoredSettings: cannot write %s; %s is left as it was", temporary.c_str(),
            path.c_str());
        return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        log("StoredSettings: cannot replace %s (%s); it is left as it was", path.c_str(),
            error.message().c_str());
        std::remove(temporary.c_str());
        return false;
    }
    platform::tellSavedFilesChanged();
    return true;
}

std::string StoredSettings::getFilePath() const {
    return FileUtils::instance().getWritablePath() + kFileName;
}

void StoredSettings::reload() {
    values_.clear();
    loadedFrom_.clear();
    isFileHeld_ = false;
}

void StoredSettings::ensureLoaded() {
    const std::string path = getFilePath();
    if (path == loadedFrom_)
        return;
    loadedFrom_ = path;
    values_.clear();
    isFileHeld_ = false;
    const FileUtils& files = FileUtils::instance();
    if (!files.isFileExist(path))
        return;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > kLargestFile) {
        log("StoredSettings: %s holds %ju bytes, more than a settings file ever does (%ju); "
            "reading it as empty%s",
            path.c_str(), size, kLargestFile, setAsideBeforeFlush(path).c_str());
        return;
    }
    const std::optional<std::string> text = files.readFile(path);
    if (!text) {
        // Nor could a copy be read from it: the file stays as it is.
        isFileHeld_ = true;
        log("StoredSettings: cannot read %s; reading it as empty", path.c_str());
        return;
    }
    std::string problem;
    if (auto values = parseSettings(path, *text, problem)) {
        values_ = std::move(*values);
        return;
    }
    log("StoredSettings: %s; reading it as empty%s", problem.c_str(),
        setAsideBeforeFlush(path).c_str());
}

std::string StoredSettings::setAsideBeforeFlush(const std::string& path) {
    const SetAside kept = setAside(path);
    isFileHeld_ = kept == SetAside::Failed;
    return setAsideNote(path, kept);
}

const std::string* StoredSettings::find(const char* key) {
    if (!key)
        return nullptr;
    ensureLoaded();
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void StoredSettings::store(const char* key, std::string value) {
    if (!key) {
        log("StoredSettings: a value without a key is ignored");
        return;
    }
    ensureLoaded();
    values_[key] = std::move(value);
}

} // namespace engine
