#include "engine/backends/shared/DeclaredImageSize.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace engine::backends {

namespace {

constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1a, '\n'};

// Reads `count` bytes big-endian; false at the end of the file.
bool readBigEndian(std::istream& in, int count, long& value) {
    value = 0;
    for (int i = 0; i < count; ++i) {
        const int byte = in.get();
        if (byte == std::char_traits<char>::eof())
            return false;
        value = value * 256 + byte;
    }
    return true;
}

std::optional<DeclaredImageSize> pngSize(std::istream& in) {
    // The signature, then the IHDR chunk: its length, its type, width and height.
    std::array<char, 8> type{};
    long length = 0;
    DeclaredImageSize size;
    if (!readBigEndian(in, 4, length) || !in.read(type.data(), 4) ||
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

std::optional<DeclaredImageSize> jpegSize(std::istream& in) {
    for (;;) {
        int marker = in.get();
        if (marker != 0xff)
            return std::nullopt;
        // Any number of 0xff bytes may pad before the marker's code.
        while (marker == 0xff)
            marker = in.get();
        if (marker == std::char_traits<char>::eof() || marker == 0xd9 || marker == 0xda)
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
        if (!in.seekg(length - 2, std::ios::cur))
            return std::nullopt;
    }
}

} // namespace

std::optional<DeclaredImageSize> declaredImageSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 8> start{};
    if (!in.read(reinterpret_cast<char*>(start.data()), 2))
        return std::nullopt;
    if (start[0] == 0xff && start[1] == 0xd8)
        return jpegSize(in);
    if (!in.read(reinterpret_cast<char*>(start.data()) + 2, 6) || start != kPngSignature)
        return std::nullopt;
    return pngSize(in);
}

} // namespace engine::backends
