/*
 * Chooses for each frame between reusing a backdrop composed earlier and composing one anew. The
 * stored lists are tried against the frame first; then the frame is compared with the one before
 * to build two fresh candidates, and a fresh one wins only when it takes more draws than the best
 * stored one. No pixels are touched here: the lists are updated as if the returned plan had been
 * carried out, so a caller that cannot do so has to call forget. An empty list marks a backdrop
 * with nothing to reuse.
 */
#include "engine/backends/shared/StillBackdrop.h"

namespace engine::backends {

namespace {

// A backdrop of fewer draws saves too little to pay for its copy.
constexpr std::size_t kFewestWorthComposing = 2;
// How long, in frames, a draw drawn over the backdrop stays out of the first one: a second at 60
// a second.
constexpr long kDrawnOverFrames = 60;

// The draws blended over the backdrop so far in a frame.
class DrawnOver {
public:
    void add(const QueuedDraw& draw) { drawn_.push_back(&draw); }
    bool overlaps(const QueuedDraw& draw) const {
        for (const QueuedDraw* over : drawn_)
            if (over->overlaps(draw))
                return true;
        return false;
    }

private:
    // Points into the frame's own vector, so an instance must not outlive that frame or see it
    // resized.
    std::vector<const QueuedDraw*> drawn_;
};

std::size_t countTaken(const StillBackdrop::Plan& plan) {
    std::size_t taken = 0;
    for (const bool fromBackdrop : plan.fromBackdrop)
        taken += fromBackdrop;
    return taken;
}

} // namespace

StillBackdrop::Plan StillBackdrop::plan(const std::vector<QueuedDraw>& frame, Color4B clear,
                                        int width, int height) {
    ++frame_;
    std::erase_if(drawnOver_, [this](const DrawnOverAt& drawn) {
        // A draw noted in frame 10 still counts in frame 70 and is dropped in frame 71.
        return frame_ - drawn.frame > kDrawnOverFrames;
    });
    Plan kept;
    std::size_t keptCount = 0;
    for (std::size_t b = 0; b < kBackdrops; ++b) {
        const Composed& composed = composed_[b];
        const bool sameArea =
            clear == composed.clear && width == composed.width && height == composed.height;
        if (!sameArea || composed.draws.empty())
            continue;
        const Plan candidate = keep(frame, composed);
        const std::size_t count = candidate.used ? countTaken(candidate) : 0;
        if (count > keptCount) {
            kept = candidate;
            // keep leaves the index at 0, so the backdrop that was tried is filled in here.
            kept.backdrop = b;
            keptCount = count;
        }
    }
    findUnchanged(frame);
    // Only after findUnchanged, which would otherwise compare the frame with itself and find every
    // draw unchanged.
    previous_ = frame;
    Plan fresh = compose(frame, false);
    Plan whole = compose(frame, true);
    // Nothing passes beneath the draws lately drawn over: they belong in the second backdrop.
    if (countTaken(whole) > countTaken(fresh)) {
        fresh = whole;
        fresh.backdrop = 1;
    }
    const std::size_t freshCount = countTaken(fresh);
    // On a tie the stored backdrop wins, as it needs no composing: 5 kept against 5 fresh is
    // reused, against 6 it is composed anew.
    if (kept.used && keptCount >= freshCount)
        return kept;
    Composed& composed = composed_[fresh.backdrop];
    composed.draws.clear();
    if (freshCount < kFewestWorthComposing)
        return {};
    for (std::size_t i = 0; i < frame.size(); ++i)
        if (fresh.fromBackdrop[i])
            composed.draws.push_back(frame[i]);
    composed.clear = clear;
    composed.width = width;
    composed.height = height;
    fresh.used = true;
    fresh.recompose = true;
    return fresh;
}

bool StillBackdrop::differences(std::size_t a, std::size_t b, std::vector<SDL_Rect>& areas) const {
    const Composed& first = composed_[a];
    const Composed& second = composed_[b];
    const bool sameArea =
        first.clear == second.clear && first.width == second.width && first.height == second.height;
    if (first.draws.empty() || second.draws.empty() || !sameArea)
        return false;
    // The draws both hold in the same order compose the same pixels wherever no other draw
    // touches.
    std::size_t next = 0;
    // With A, B, C in the first and A, C, D in the second, B is not found and adds its bounds, C
    // matches, and D is added after the loop. The areas are appended, so those the caller already
    // gathered stay.
    for (const QueuedDraw& draw : first.draws) {
        std::size_t found = next;
        while (found < second.draws.size() && !draw.showsSameAs(second.draws[found]))
            ++found;
        if (found == second.draws.size()) {
            areas.push_back(draw.bounds);
            continue;
        }
        for (; next < found; ++next)
            areas.push_back(second.draws[next].bounds);
        next = found + 1;
    }
    for (; next < second.draws.size(); ++next)
        areas.push_back(second.draws[next].bounds);
    return true;
}

void StillBackdrop::forget() {
    // The previous frame stays remembered, so the next plan can compose its unchanged draws again
    // at once.
    for (Composed& composed : composed_)
        composed.draws.clear();
}

void StillBackdrop::textureChanged(platform::TextureId texture) {
    for (Composed& composed : composed_)
        for (const QueuedDraw& draw : composed.draws)
            if (draw.id == texture) {
                composed.draws.clear();
                // Clearing the list invalidates the iterators of this loop, so it has to end here.
                break;
            }
}

StillBackdrop::Plan StillBackdrop::keep(const std::vector<QueuedDraw>& frame,
                                        const Composed& composed) {
    Plan plan{std::vector<bool>(frame.size(), false), true, false};
    DrawnOver drawnOver;
    std::size_t next = 0;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const bool held =
            next < composed.draws.size() && frame[i].showsSameAs(composed.draws[next]);
        if (held && !drawnOver.overlaps(frame[i])) {
            plan.fromBackdrop[i] = true;
            ++next;
        } else {
            // A held draw that is overlapped does not advance next. For a backdrop of A, B and a
            // frame of A, dot, B with the dot over B, next stops at 1 and the whole plan is given
            // up, since B's pixels cannot be taken out of the backdrop.
            drawnOver.add(frame[i]);
        }
    }
    if (next < composed.draws.size())
        return {};
    return plan;
}

void StillBackdrop::findUnchanged(const std::vector<QueuedDraw>& frame) {
    unchanged_.assign(frame.size(), false);
    // Both frames list their draws in drawing order, so each draw is looked for after the last
    // one found unchanged.
    std::size_t searchFrom = 0;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        std::size_t found = searchFrom;
        while (found < previous_.size() && !frame[i].showsSameAs(previous_[found]))
            ++found;
        unchanged_[i] = found < previous_.size();
        if (unchanged_[i])
            searchFrom = found + 1;
    }
}

StillBackdrop::Plan StillBackdrop::compose(const std::vector<QueuedDraw>& frame,
                                           bool withDrawnOverLately) {
    Plan plan{std::vector<bool>(frame.size(), false), false, false};
    DrawnOver drawnOver;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const bool overlapped = unchanged_[i] && drawnOver.overlaps(frame[i]);
        if (overlapped && !withDrawnOverLately)
            noteDrawnOver(frame[i]);
        const bool fits = withDrawnOverLately || !drawnOverLately(frame[i]);
        // A draw left out joins those drawn over the backdrop even if it is unchanged, so it can
        // keep later draws that overlap it out as well.
        if (unchanged_[i] && !overlapped && fits)
            plan.fromBackdrop[i] = true;
        else
            drawnOver.add(frame[i]);
    }
    return plan;
}

void StillBackdrop::noteDrawnOver(const QueuedDraw& draw) {
    for (DrawnOverAt& drawn : drawnOver_)
        if (drawn.draw.showsSameAs(draw)) {
            // Each new overlap restarts the wait, and one entry serves all draws that show the
            // same.
            drawn.frame = frame_;
            return;
        }
    drawnOver_.push_back({draw, frame_});
}

bool StillBackdrop::drawnOverLately(const QueuedDraw& draw) const {
    for (const DrawnOverAt& drawn : drawnOver_)
        if (drawn.draw.showsSameAs(draw))
            return true;
    return false;
}

} // namespace engine::backends
