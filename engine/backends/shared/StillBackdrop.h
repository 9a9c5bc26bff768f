#pragma once

#include "engine/backends/shared/QueuedDraw.h"
#include "engine/base/Color.h"

#include <cstddef>
#include <vector>

namespace engine::backends {

// Decides which draws of a frame come from a backdrop: the composed pixels of draws that show
// what they showed in the frame before (the play screen's background, bars, buttons and labels
// while only the dots move), kept in a texture of the drawing area's size, copied whole and
// opaque before the other draws are blended over it in their order. Taking a draw from the
// backdrop draws it ahead of its turn, so a draw may only come from it when no draw blended over
// the backdrop before it in the frame overlaps it: then every pixel still meets its draws in
// their order, and the frame shows exactly what drawing every draw would show. A draw that had
// to be drawn over the backdrop for that reason stays out of the first backdrop for a second:
// a HUD bar that the falling dots keep passing beneath would otherwise have it composed again
// each time they come and go. The second backdrop holds such draws too, for the frames in which
// nothing passes beneath them, so that the bars are blended again only while dots are under them.
class StillBackdrop {
public:
    // The first backdrop leaves out the draws lately drawn over it, the second holds them.
    static constexpr std::size_t kBackdrops = 2;

    struct Plan {
        // For each draw of the frame: taken from the backdrop (not drawn over it).
        std::vector<bool> fromBackdrop;
        // The backdrop is used at all; when `recompose` is set, its draws are to be composed
        // into it (on the clear colour) before it is copied.
        bool used = false;
        bool recompose = false;
        // Which of the backdrops.
        std::size_t backdrop = 0;
    };

    // The plan for a frame of the given draws; remembers them as the frame before the next one,
    // and, when the plan recomposes, as the draws its backdrop holds.
    Plan plan(const std::vector<QueuedDraw>& frame, Color4B clear, int width, int height);
    // Adds to `areas` where the pixels of backdrops `a` and `b` can differ: the bounds of the
    // draws that only one of them holds. False when one holds nothing known or their area
    // differs.
    bool differences(std::size_t a, std::size_t b, std::vector<SDL_Rect>& areas) const;
    // The backdrops' pixels are gone (the textures holding them were made anew, or not at all).
    void forget();
    // The texture's pixels show differently from now on (its filtering changed): a backdrop
    // holding a draw of it no longer shows what that draw shows.
    void textureChanged(platform::TextureId texture);

private:
    struct Composed {
        std::vector<QueuedDraw> draws;
        Color4B clear;
        int width = 0;
        int height = 0;
    };

    // The draws the backdrop holds, taken for this frame where they still fit; none if one of
    // them is missing or has to be drawn in its turn.
    static Plan keep(const std::vector<QueuedDraw>& frame, const Composed& composed);
    // Which draws of the frame show what a draw of the frame before showed.
    void findUnchanged(const std::vector<QueuedDraw>& frame);
    // The unchanged draws that fit into a backdrop composed anew, those lately drawn over it
    // among them or not; without them, notes those that are drawn over it only because a draw
    // before them overlaps them.
    Plan compose(const std::vector<QueuedDraw>& frame, bool withDrawnOverLately);
    void noteDrawnOver(const QueuedDraw& draw);
    bool drawnOverLately(const QueuedDraw& draw) const;

    Composed composed_[kBackdrops];
    std::vector<QueuedDraw> previous_;
    std::vector<bool> unchanged_;
    struct DrawnOverAt {
        QueuedDraw draw;
        long frame = 0;
    };
    std::vector<DrawnOverAt> drawnOver_;
    long frame_ = 0;
};

} // namespace engine::backends
