#include "engine/backends/shared/DeclaredImageSize.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine::backends {

namespace {

constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1a, '\n'};
constexpr int kEnd = -1;

// The next byte, or kEnd at the end of the file.
int nextByte(SDL_RWops* in) {
    Uint8 byte = 0;
    return SDL_RWread(in, &byte, 1, 1) == 1 ? byte : kEnd;
}

bool readBytes(SDL_RWops* in, void* into, std::size_t count) {
    return SDL_RWread(in, into, 1, count) == count;
}

// Reads `count` bytes big-endian; false at the end of the file.
bool readBigEndian(SDL_RWops* in, int count, long& value) {
    value = 0;
    for (int i = 0; i < count; ++i) {
        const int byte = nextByte(in);
        if (byte == kEnd)
            return false;
        value = value * 256 + byte;
    }
    return true;
}

std::optional<DeclaredImageSize> pngSize(SDL_RWops* in) {
    // The signature, then the IHDR chunk: its length, its type, width and height.
    std::array<char, 4> type{};
    long length = 0;
    DeclaredImageSize size;
    if (!readBigEndian(in, 4, length) || !readBytes(in, type.data(), type.size()) ||
        std::string(type.data(), 4) != "IHDR" || !readBigEndian(in, 4, size.width) ||
        !readBigEndian(in, 4, size.height))
        return std::nullopt;
    return size;
}

// Start-of-frame markers carry the size; C4 (Huffman tables), C8 (reserved) and CC (arithmetic
// coding conditions) share their range but not their layout.
bool isStartOfFrame(int marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

std::optional<DeclaredImageSize> jpegSize(SDL_RWops* in) {
    for (;;) {
        int marker = nextByte(in);
        if (marker != 0xff)
            return std::nullopt;
        // Any number of 0xff bytes may pad before the marker's code.
        while (marker == 0xff)
            marker = nextByte(in);
        if (marker == kEnd || marker == 0xd9 || marker == 0xda)
            return std::nullopt;
        // Markers without a segment: TEM and the restarts.
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7))
            continue;
        long length = 0;
        if (!readBigEndian(in, 2, length) || length < 2)
            return std::nullopt;
        if (isStartOfFrame(marker)) {
            DeclaredImageSize size;
            long precision = 0;
            if (!readBigEndian(in, 1, precision) || !readBigEndian(in, 2, size.height) ||
                !readBigEndian(in, 2, size.width))
                return std::nullopt;
            return size;
        }
        if (SDL_RWseek(in, length - 2, RW_SEEK_CUR) < 0)
            return std::nullopt;
    }
}

} // namespace

std::optional<DeclaredImageSize> declaredImageSize(SDL_RWops* file) {
    std::array<unsigned char, 8> start{};
    if (!file || !readBytes(file, start.data(), 2))
        return std::nullopt;
    if (start[0] == 0xff && start[1] == 0xd8)
        return jpegSize(file);
    if (!readBytes(file, start.data() + 2, 6) || start != kPngSignature)
        return std::nullopt;
    return pngSize(file);
}

} // namespace engine::backends
