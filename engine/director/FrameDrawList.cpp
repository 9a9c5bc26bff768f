/*
 * Collects the draw calls of one frame in order, so that the frame can be compared with another
 * before replay sends it to the real renderer. beginFrame empties the list, the draw calls append
 * to it, and nothing reaches the screen until replay.
 */
#include "engine/director/FrameDrawList.h"

namespace engine {

namespace {
bool sameTransform(const AffineTransform& a, const AffineTransform& b) {
    // Compared exactly, with no tolerance, so even the smallest movement counts as a changed
    // frame.
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}
} // namespace

void FrameDrawList::beginFrame(Color4B clear) {
    clear_ = clear;
    draws_.clear();
}

void FrameDrawList::drawTexture(platform::TextureId texture, const Rect& source, const Size& quad,
                                const AffineTransform& toFrame, Color4B tint) {
    draws_.push_back({texture, source, quad, toFrame, tint});
}

void FrameDrawList::fillRect(const Size& quad, const AffineTransform& toFrame, Color4B color) {
    // Texture id 0 marks a fill, which is how replay picks the call to make.
    draws_.push_back({0, {}, quad, toFrame, color});
}

void FrameDrawList::replay() const {
    target_->beginFrame(clear_);
    for (const Draw& draw : draws_) {
        if (draw.texture == 0)
            target_->fillRect(draw.quad, draw.toFrame, draw.color);
        else
            target_->drawTexture(draw.texture, draw.source, draw.quad, draw.toFrame, draw.color);
    }
    target_->endFrame();
}

bool FrameDrawList::operator==(const FrameDrawList& other) const {
    // The order of draws counts too, since later ones may cover earlier ones.
    return target_ == other.target_ && clear_ == other.clear_ && draws_ == other.draws_;
}

bool FrameDrawList::Draw::operator==(const Draw& other) const {
    return texture == other.texture && source.origin == other.source.origin &&
           source.size == other.source.size && quad == other.quad &&
           sameTransform(toFrame, other.toFrame) && color == other.color;
}

} // namespace engine
