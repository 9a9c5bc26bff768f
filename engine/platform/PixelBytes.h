#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::platform {

// Hands out memory for pixels without filling it first: a decoder writes every byte of a
// picture straight away, so zeroing it before would be a whole pass over the picture for
// nothing. Values given explicitly (`PixelBytes(n, 0)`, `insert`) are stored as usual.
template <class T> struct UnfilledAllocator : std::allocator<T> {
    UnfilledAllocator() = default;
    template <class U> explicit UnfilledAllocator(const UnfilledAllocator<U>&) noexcept {}

    template <class U> void construct(U* at) noexcept { ::new (static_cast<void*>(at)) U; }
    template <class U, class... Args> void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};

// An image's bytes; `resize` leaves the new bytes for the caller to write.
using PixelBytes = std::vector<std::uint8_t, UnfilledAllocator<std::uint8_t>>;

} // namespace engine::platform
