#include "engine/backends/shared/QueuedDraw.h"

#include <algorithm>
#include <cmath>

namespace engine::backends {

namespace {

// Far outside any frame: a quad flung off the screen, or one with a corner that is no number,
// still gets bounds that hold it.
constexpr float kFar = 1 << 20;

int lowEdge(float v) {
    return int(std::floor(std::clamp(v, -kFar, kFar))) - 1;
}

int highEdge(float v) {
    return int(std::ceil(std::clamp(v, -kFar, kFar))) + 1;
}

} // namespace

void QueuedDraw::measureBounds() {
    float left = kFar;
    float right = -kFar;
    float top = kFar;
    float bottom = -kFar;
    bool numbers = true;
    for (const SDL_Vertex& corner : corners) {
        const SDL_FPoint p = corner.position;
        numbers = numbers && !std::isnan(p.x) && !std::isnan(p.y);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    if (!numbers) {
        left = top = -kFar;
        right = bottom = kFar;
    }
    const int x = lowEdge(left);
    const int y = lowEdge(top);
    bounds = {x, y, highEdge(right) - x, highEdge(bottom) - y};
}

} // namespace engine::backends
