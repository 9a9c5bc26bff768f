#pragma once

#include <vector>

namespace engine {

class Ref;

// Objects handed over by autorelease(); drain() releases each once. The director drains it at
// the end of every frame, so a new object nobody kept dies then.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Ref* object);
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    friend class Runtime;
    AutoreleasePool() = default;

    std::vector<Ref*> objects_;
};

} // namespace engine
