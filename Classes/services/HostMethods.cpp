/*
 * Files each host method under its class, name and signature in one shared map, where call looks
 * it up and runs it.
 */
#include "Classes/services/HostMethods.h"

#include <utility>

HostMethods& HostMethods::instance() {
    static HostMethods registry;
    return registry;
}

// The key copies the three strings, so the id's pointers need not outlive this; none may be null.
void HostMethods::define(const HostMethodId& id, Method method) {
    methods[Key(id.hostClass, id.method, id.signature)] = std::move(method);
}

void HostMethods::undefine(const HostMethodId& id) {
    methods.erase(Key(id.hostClass, id.method, id.signature));
}

void HostMethods::clear() {
    methods.clear();
}

std::optional<int> HostMethods::call(const char* hostClass, const char* method,
                                     const char* signature, std::initializer_list<int> args) const {
    if (!hostClass || !method || !signature)
        return std::nullopt;
    const auto found = methods.find(Key(hostClass, method, signature));
    // An empty Method can be stored too; calling it would throw, so it counts as absent.
    if (found == methods.end() || !found->second)
        return std::nullopt;
    // A copy, so that a method which redefines or removes itself does not run freed code.
    const Method callee = found->second;
    // The span only views the caller's list, so a method must not keep it.
    return callee(std::span<const int>(args.begin(), args.size()));
}

std::optional<int> HostMethods::call(const HostMethodId& id,
                                     std::initializer_list<int> args) const {
    return call(id.hostClass, id.method, id.signature, args);
}
