#include "tools/assetgen/art/ButtonFrame.h"

#include "tools/assetgen/art/Palette.h"

#include <algorithm>

namespace {

constexpr float kMargin = 3;
// How far the face stands above its lip, and so how far it sinks when pressed.
constexpr float kDepth = 5;

} // namespace

Color pressedFace(Color face) {
    return darker(face, 0.16f);
}

void drawButtonFrame(Canvas& canvas, const Box& frame, Color face, bool pressed,
                     const FaceContent& content) {
    const Box outer{frame.x0 + kMargin, frame.y0 + kMargin, frame.x1 - kMargin, frame.y1 - kMargin};
    const float radius = std::min(22.0f, (outer.height() - kDepth) * 0.34f);
    const Shape whole = roundedBox(outer, radius);
    canvas.fill(moved(whole, {0, 1}), withAlpha(rgb(0, 0, 0), 0.35f), 4);
    canvas.fill(whole, darker(face, 0.42f));

    const float sink = pressed ? kDepth - 1 : 0;
    const Box top{outer.x0, outer.y0 + sink, outer.x1, outer.y1 - kDepth + sink};
    const Shape faceShape = roundedBox(top, radius);
    const Color tone = pressed ? pressedFace(face) : face;
    canvas.fill(faceShape,
                verticalGradient(top.y0, lighter(tone, 0.14f), top.y1, darker(tone, 0.06f)));
    // Light from above: a pressed face shows a thin shade along its top edge, a raised one a
    // thin highlight; either fades out by the middle of the face so that it has no hard end.
    const Color edgeTone = pressed ? withAlpha(rgb(0, 0, 0), 0.22f) : withAlpha(ui::kWhite, 0.35f);
    canvas.fill(outline(inflated(faceShape, -1.5f), pressed ? 2.5f : 1.4f),
                verticalGradient(top.y0, edgeTone, top.centre().y, withAlpha(edgeTone, 0)));
    if (content) {
        content(canvas, top, pressed);
    }
}

Canvas stackedButton(int width, int frameHeight, Color face, const FaceContent& content) {
    Canvas picture(width, 2 * frameHeight);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(frameHeight);
    drawButtonFrame(picture, {0, 0, w, h}, face, false, content);
    drawButtonFrame(picture, {0, h, w, 2 * h}, face, true, content);
    return picture;
}
