#pragma once

// What this process holds in memory, from /proc/self/status, in KiB (0 where it cannot be read).
namespace soak {

struct MemoryUse {
    long peakKib = 0;
    long currentKib = 0;
};

MemoryUse readMemoryUse();

} // namespace soak
