#include "engine/backends/shared/StillBackdrop.h"

namespace engine::backends {

namespace {

// A backdrop of fewer draws saves too little to pay for its copy.
constexpr std::size_t kFewestWorthComposing = 2;
// How long, in frames, a draw drawn over the backdrop stays out of it: a second at 60 a second.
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
        return frame_ - drawn.frame > kDrawnOverFrames;
    });
    const bool sameArea =
        clear == composedClear_ && width == composedWidth_ && height == composedHeight_;
    Plan kept = sameArea && !composed_.empty() ? keep(frame) : Plan{};
    Plan fresh = compose(frame);
    previous_ = frame;
    const std::size_t keptCount = kept.used ? countTaken(kept) : 0;
    const std::size_t freshCount = countTaken(fresh);
    if (kept.used && keptCount >= freshCount)
        return kept;
    composed_.clear();
    if (freshCount < kFewestWorthComposing)
        return {};
    for (std::size_t i = 0; i < frame.size(); ++i)
        if (fresh.fromBackdrop[i])
            composed_.push_back(frame[i]);
    composedClear_ = clear;
    composedWidth_ = width;
    composedHeight_ = height;
    fresh.used = true;
    fresh.recompose = true;
    return fresh;
}

void StillBackdrop::textureChanged(platform::TextureId texture) {
    for (const QueuedDraw& draw : composed_)
        if (draw.id == texture) {
            composed_.clear();
            return;
        }
}

StillBackdrop::Plan StillBackdrop::keep(const std::vector<QueuedDraw>& frame) const {
    Plan plan{std::vector<bool>(frame.size(), false), true, false};
    DrawnOver drawnOver;
    std::size_t next = 0;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const bool held = next < composed_.size() && frame[i].showsSameAs(composed_[next]);
        if (held && !drawnOver.overlaps(frame[i])) {
            plan.fromBackdrop[i] = true;
            ++next;
        } else {
            drawnOver.add(frame[i]);
        }
    }
    if (next < composed_.size())
        return {};
    return plan;
}

StillBackdrop::Plan StillBackdrop::compose(const std::vector<QueuedDraw>& frame) {
    Plan plan{std::vector<bool>(frame.size(), false), false, false};
    DrawnOver drawnOver;
    // Both frames list their draws in drawing order, so each draw is looked for after the last
    // one found unchanged.
    std::size_t searchFrom = 0;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        std::size_t found = searchFrom;
        while (found < previous_.size() && !frame[i].showsSameAs(previous_[found]))
            ++found;
        const bool unchanged = found < previous_.size();
        if (unchanged)
            searchFrom = found + 1;
        const bool overlapped = unchanged && drawnOver.overlaps(frame[i]);
        if (overlapped)
            noteDrawnOver(frame[i]);
        if (unchanged && !overlapped && !drawnOverLately(frame[i]))
            plan.fromBackdrop[i] = true;
        else
            drawnOver.add(frame[i]);
    }
    return plan;
}

void StillBackdrop::noteDrawnOver(const QueuedDraw& draw) {
    for (DrawnOverAt& drawn : drawnOver_)
        if (drawn.draw.showsSameAs(draw)) {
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
