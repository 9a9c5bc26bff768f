/*
 * Holds a byte block together with the function that frees it. The filling constructors allocate
 * through unfilled, which goes through handedOver, so own and foreign blocks are both freed by
 * owner_. Copies allocate anew; moves pass the block on and leave the source with a null pointer
 * and size 0.
 */
#include "engine/platform/PixelBytes.h"

#include <algorithm>
#include <utility>

namespace engine::platform {

namespace {
void deleteOwnBlock(void* block) {
    delete[] static_cast<std::uint8_t*>(block);
}
} // namespace

PixelBytes PixelBytes::unfilled(std::size_t size) {
    // Default-initialised: the bytes are not written here.
    auto* block = new std::uint8_t[size];
    return handedOver(block, size, block, &deleteOwnBlock);
}

PixelBytes PixelBytes::handedOver(std::uint8_t* bytes, std::size_t size, void* owner,
                                  Release release) {
    PixelBytes held;
    held.bytes_ = bytes;
    held.size_ = size;
    // The release function runs only for a non-null owner, as unique_ptr skips its deleter for
    // null.
    held.owner_ = {owner, release};
    return held;
}

PixelBytes::PixelBytes(std::size_t size, std::uint8_t value) : PixelBytes(unfilled(size)) {
    std::fill(bytes_, bytes_ + size_, value);
}

PixelBytes::PixelBytes(std::initializer_list<std::uint8_t> bytes)
    : PixelBytes(unfilled(bytes.size())) {
    std::copy(bytes.begin(), bytes.end(), bytes_);
}

PixelBytes::PixelBytes(const std::vector<std::uint8_t>& bytes)
    : PixelBytes(unfilled(bytes.size())) {
    std::copy(bytes.begin(), bytes.end(), bytes_);
}

PixelBytes::PixelBytes(const PixelBytes& other) : PixelBytes(unfilled(other.size_)) {
    std::copy(other.begin(), other.end(), bytes_);
}

PixelBytes::PixelBytes(PixelBytes&& other) noexcept
    : bytes_(std::exchange(other.bytes_, nullptr)), size_(std::exchange(other.size_, 0)),
      owner_(std::move(other.owner_)) {}

PixelBytes& PixelBytes::operator=(PixelBytes&& other) noexcept {
    bytes_ = std::exchange(other.bytes_, nullptr);
    size_ = std::exchange(other.size_, 0);
    // Frees the old block; the release function moves along with the new owner.
    owner_ = std::move(other.owner_);
    return *this;
}

PixelBytes& PixelBytes::operator=(const PixelBytes& other) {
    // The copy is complete before anything changes, so a failed allocation leaves the old bytes
    // intact.
    if (this != &other)
        *this = PixelBytes(other);
    return *this;
}

bool operator==(const PixelBytes& a, const PixelBytes& b) {
    // The four-iterator form also compares lengths, so a mere prefix is not equal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

} // namespace engine::platform
