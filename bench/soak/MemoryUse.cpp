/*
 * Picks the peak and current resident sizes out of the kernel's status text, one line at a time.
 */
#include "bench/soak/MemoryUse.h"

#include <fstream>
#include <sstream>
#include <string>

namespace soak {

MemoryUse readMemoryUse() {
    MemoryUse use;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string key;
        long kib = 0;
        // A value that is not a number merely fails this line's own stream.
        fields >> key >> kib;
        if (key == "VmHWM:")
            use.peakKib = kib;
        else if (key == "VmRSS:")
            use.currentKib = kib;
    }
    return use;
}

} // namespace soak
