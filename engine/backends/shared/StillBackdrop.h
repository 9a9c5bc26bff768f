#pragma once

#include "engine/backends/shared/QueuedDraw.h"
#include "engine/base/Color.h"

#include <vector>

namespace engine::backends {

// Decides which draws of a frame come from the backdrop: the composed pixels of draws that show
// what they showed in the frame before (the play screen's background, bars, buttons and labels
// while only the dots move), kept in a texture of the drawing area's size, copied whole and
// opaque before the other draws are blended over it in their order. Taking a draw from the
// backdrop draws it ahead of its turn, so a draw may only come from it when no draw blended over
// the backdrop before it in the frame overlaps it: then every pixel still meets its draws in
// their order, and the frame shows exactly what drawing every draw would show. A draw that had
// to be drawn over the backdrop for that reason stays out of a backdrop composed anew for a
// second: a HUD bar that the falling dots keep passing beneath would otherwise have the backdrop
// composed again each time they come and go.
class StillBackdrop {
public:
    struct Plan {
        // For each draw of the frame: taken from the backdrop (not drawn over it).
        std::vector<bool> fromBackdrop;
        // The backdrop is used at all; when `recompose` is set, its draws are to be composed
        // into it (on the clear colour) before it is copied.
        bool used = false;
        bool recompose = false;
    };

    // The plan for a frame of the given draws; remembers them as the frame before the next one,
    // and, when the plan recomposes, as the draws the backdrop holds.
    Plan plan(const std::vector<QueuedDraw>& frame, Color4B clear, int width, int height);
    // The backdrop's pixels are gone (the texture holding them was made anew).
    void forget() { composed_.clear(); }
    // The texture's pixels show differently from now on (its filtering changed): a backdrop
    // holding a draw of it no longer shows what that draw shows.
    void textureChanged(platform::TextureId texture);

private:
    // The draws the backdrop holds, taken for this frame where they still fit; none if one of
    // them is missing or has to be drawn in its turn.
    Plan keep(const std::vector<QueuedDraw>& frame) const;
    // The draws unchanged since the frame before that fit into a backdrop composed anew, and
    // have not lately been drawn over it; notes those that are drawn over it only because a
    // draw before them overlaps them.
    Plan compose(const std::vector<QueuedDraw>& frame);
    void noteDrawnOver(const QueuedDraw& draw);
    bool drawnOverLately(const QueuedDraw& draw) const;

    std::vector<QueuedDraw> composed_;
    Color4B composedClear_;
    int composedWidth_ = 0;
    int composedHeight_ = 0;
    std::vector<QueuedDraw> previous_;
    struct DrawnOverAt {
        QueuedDraw draw;
        long frame = 0;
    };
    std::vector<DrawnOverAt> drawnOver_;
    long frame_ = 0;
};

} // namespace engine::backends
