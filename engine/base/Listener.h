#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <typeindex>

namespace engine {

// A target object and one of its member operations. The target is not retained: whoever
// registers a listener guarantees that the target outlives the component that calls it.
template <class... Args> class Listener {
public:
    Listener() = default;

    template <class T>
    Listener(T* target, void (T::*operation)(Args...))
        : target_(target), type_(typeid(T)),
          call_([target, operation](Args... args) { (target->*operation)(args...); }) {
        static_assert(sizeof(operation) <= sizeof(Key));
        std::memcpy(key_.data(), &operation, sizeof(operation));
    }

    explicit operator bool() const { return target_ != nullptr; }
    void operator()(Args... args) const {
        if (target_)
            call_(args...);
    }
    void* target() const { return target_; }
    // True when both name the same target and the same operation.
    bool sameAs(const Listener& o) const {
        return target_ == o.target_ && type_ == o.type_ && key_ == o.key_;
    }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    void* target_ = nullptr;
    std::type_index type_ = typeid(void);
    Key key_{};
    std::function<void(Args...)> call_;
};

} // namespace engine
