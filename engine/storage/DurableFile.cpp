#include "engine/storage/DurableFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

// Whether two files hold the same bytes, read a block at a time: a file set aside may be far
// larger than any the game writes.
bool holdSameBytes(const std::string& first, const std::string& second) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(first, error);
    if (error || std::filesystem::file_size(second, error) != size || error)
        return false;
    std::ifstream a(first, std::ios::binary);
    std::ifstream b(second, std::ios::binary);
    std::vector<char> blockA(kBlockSize);
    std::vector<char> blockB(kBlockSize);
    while (a && b) {
        a.read(blockA.data(), std::streamsize(kBlockSize));
        b.read(blockB.data(), std::streamsize(kBlockSize));
        if (a.gcount() != b.gcount() ||
            !std::equal(blockA.begin(), blockA.begin() + a.gcount(), blockB.begin()))
            return false;
    }
    return !a.bad() && !b.bad() && a.eof() && b.eof();
}

// Copies `from` to a new file at `to` a block at a time and forces it to the disk; a copy it
// could not finish is removed.
bool copyDurably(const std::string& from, const std::string& to) {
    std::FILE* in = std::fopen(from.c_str(), "rb");
    if (!in)
        return false;
    std::FILE* out = std::fopen(to.c_str(), "wb");
    if (!out) {
        std::fclose(in);
        return false;
    }
    std::vector<char> block(kBlockSize);
    bool copied = true;
    std::size_t read = 0;
    while (copied && (read = std::fread(block.data(), 1, block.size(), in)) > 0)
        copied = std::fwrite(block.data(), 1, read, out) == read;
    copied = copied && !std::ferror(in) && std::fflush(out) == 0 && ::fsync(fileno(out)) == 0;
    copied = std::fclose(out) == 0 && copied;
    std::fclose(in);
    if (!copied)
        std::remove(to.c_str());
    return copied;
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
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size == 0)
        return SetAside::Nothing;
    const std::string aside = setAsidePath(path);
    if (holdSameBytes(path, aside))
        return SetAside::AlreadyKept;
    return copyDurably(path, aside) ? SetAside::Kept : SetAside::Failed;
}

} // namespace engine
