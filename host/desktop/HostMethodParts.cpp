/*
 * Formats the local calendar date; a four-digit year gives ten characters, which fit the buffer
 * with their terminator.
 */
#include "host/desktop/HostMethodParts.h"

#include <ctime>

namespace host_method_parts {

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char day[16];
    std::strftime(day, sizeof day, "%Y-%m-%d", &local);
    return day;
}

} // namespace host_method_parts
