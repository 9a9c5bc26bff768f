#pragma once

#include "Classes/services/HostMethodTable.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <tuple>

// The host shell's static methods, found by host class, method name and signature as a phone
// host's native bridge finds them. A host shell (or a test) fills it; the game only calls.
class HostMethods {
public:
    // Receives the arguments its signature names, in order; a void method answers 0.
    using Method = std::function<int(std::span<const int> args)>;

    static HostMethods& instance();

    // Adds the method, replacing one of the same class, name and signature.
    void define(const HostMethodId& id, Method method);
    void undefine(const HostMethodId& id);
    // Forgets every method.
    void clear();

    // Calls the method with `args` and gives its answer; nothing, silently, when the host has no
    // such class, name or signature (a null part never matches).
    std::optional<int> call(const char* hostClass, const char* method, const char* signature,
                            std::initializer_list<int> args = {}) const;
    std::optional<int> call(const HostMethodId& id, std::initializer_list<int> args = {}) const;

private:
    HostMethods() = default;

    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, Method> methods;
};
