#include "engine/storage/DurableFile.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <unistd.h>

namespace engine {

namespace {

std::optional<std::string> readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return std::nullopt;
    return bytes;
}

} // namespace

bool writeDurably(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                   std::fflush(file) == 0 && ::fsync(fileno(file)) == 0;
    written = std::fclose(file) == 0 && written;
    if (!written)
        std::remove(path.c_str());
    return written;
}

std::string setAsidePath(const std::string& path) {
    return path + ".unreadable";
}

SetAside setAside(const std::string& path) {
    const std::optional<std::string> bytes = readWhole(path);
    if (!bytes || bytes->empty())
        return SetAside::Nothing;
    const std::string aside = setAsidePath(path);
    if (readWhole(aside) == bytes)
        return SetAside::AlreadyKept;
    return writeDurably(aside, *bytes) ? SetAside::Kept : SetAside::Failed;
}

} // namespace engine
