#pragma once

#include "engine/platform/Renderer.h"

#include <SDL.h>

#include <cstring>

namespace engine::backends {

// One draw of a frame as SDL is to be given it, held until the frame ends, so that the draws
// that show what they showed in the frame before can be taken from composed pixels instead of
// being blended again.
struct QueuedDraw {
    // 0 and null for a fill.
    platform::TextureId id = 0;
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blendMode = SDL_BLENDMODE_BLEND;
    // An opaque picture copied over the whole drawing area: the frame needs no clear beneath it.
    bool coversFrame = false;
    // Bottom-left, bottom-right, top-right, top-left of the quad, in SDL's coordinates.
    SDL_Vertex corners[4];
    // Every pixel the draw can touch, a pixel more on each side than its corners reach.
    SDL_Rect bounds;

    // Fills `bounds` from the corners.
    void measureBounds();
    // Equal draws leave equal pixels on equal pixels beneath. Compared bit for bit, so a draw
    // that differs only in the sign of a zero counts as another draw, never the other way round.
    bool showsSameAs(const QueuedDraw& other) const {
        // The first corner's place tells most moved draws apart before the whole is compared.
        return id == other.id && corners[0].position.x == other.corners[0].position.x &&
               corners[0].position.y == other.corners[0].position.y &&
               blendMode == other.blendMode &&
               std::memcmp(corners, other.corners, sizeof corners) == 0;
    }
    bool overlaps(const QueuedDraw& other) const {
        return bounds.x < other.bounds.x + other.bounds.w && other.bounds.x < bounds.x + bounds.w &&
               bounds.y < other.bounds.y + other.bounds.h && other.bounds.y < bounds.y + bounds.h;
    }
};

} // namespace engine::backends
