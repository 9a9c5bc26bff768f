#pragma once

#include "Classes/services/HostMethods.h"

#include <span>
#include <string>

// What the host shells' method tables are made of, the desktop's and the page's alike.
namespace host_method_parts {

// A method the host has but that does nothing here.
inline HostMethods::Method nothing() {
    return [](std::span<const int>) { return 0; };
}

// A method that runs `action` and answers 0.
template <class F> HostMethods::Method doing(F&& action) {
    return [action](std::span<const int>) {
        action();
        return 0;
    };
}

// Today's date on the player's clock, "YYYY-MM-DD": the day an award was collected.
std::string today();

} // namespace host_method_parts
