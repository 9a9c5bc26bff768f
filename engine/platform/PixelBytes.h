#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace engine::platform {

// An image's bytes: a block of its own, or one that a decoder made and hands over with the means
// to free it, so that pixels decoded in their final layout go to their texture without a copy on
// the way. A copy is always a block of its own.
class PixelBytes {
public:
    // Gives a handed-over block back to whatever made it.
    using Release = void (*)(void* owner);

    PixelBytes() = default;
    PixelBytes(std::size_t size, std::uint8_t value);
    PixelBytes(std::initializer_list<std::uint8_t> bytes);
    explicit PixelBytes(const std::vector<std::uint8_t>& bytes);
    PixelBytes(const PixelBytes& other);
    PixelBytes& operator=(const PixelBytes& other);
    // The moved-from bytes are left empty.
    PixelBytes(PixelBytes&& other) noexcept;
    PixelBytes& operator=(PixelBytes&& other) noexcept;
    ~PixelBytes() = default;

    // `size` bytes left for the caller to write: a decoder writes every byte of a picture
    // straight away, so filling them first would be a whole pass over the picture for nothing.
    static PixelBytes unfilled(std::size_t size);
    // The `size` bytes at `bytes`, which belong to `owner`: `release(owner)` runs when these go.
    static PixelBytes handedOver(std::uint8_t* bytes, std::size_t size, void* owner,
                                 Release release);

    std::uint8_t* data() { return bytes_; }
    const std::uint8_t* data() const { return bytes_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::uint8_t& operator[](std::size_t i) { return bytes_[i]; }
    const std::uint8_t& operator[](std::size_t i) const { return bytes_[i]; }
    const std::uint8_t* begin() const { return bytes_; }
    const std::uint8_t* end() const { return bytes_ + size_; }

    friend bool operator==(const PixelBytes& a, const PixelBytes& b);

private:
    std::uint8_t* bytes_ = nullptr;
    std::size_t size_ = 0;
    std::unique_ptr<void, Release> owner_{nullptr, nullptr};
};

} // namespace engine::platform
