/*
 * Keeps one replaceable number source in a function-local static shared by next and setSource,
 * with lrand48 used while it is empty.
 */
#include "Classes/board/DotRandom.h"

#include <cstdlib>
#include <utility>

namespace {

std::function<long()>& source() {
    static std::function<long()> current;
    return current;
}

} // namespace

namespace DotRandom {

long next() {
    return source() ? source()() : lrand48();
}

void setSource(std::function<long()> replacement) {
    source() = std::move(replacement);
}

} // namespace DotRandom
