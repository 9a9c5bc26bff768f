#pragma once

#include "tools/assetgen/draw/Canvas.h"

#include <functional>

// Draws what a button frame shows on its face; `face` has already sunk when `pressed`.
using FaceContent = std::function<void(Canvas&, const Box& face, bool pressed)>;

// An icon painted into a square of the given edge centred on a point.
using IconPainter = std::function<void(Canvas&, Vec2 centre, float size, Color ink)>;

// One raised button frame filling `frame`: a face on a darker lip with a soft shadow, or, when
// pressed, the face sunk onto the lip and darker.
void drawButtonFrame(Canvas& canvas, const Box& frame, Color face, bool pressed,
                     const FaceContent& content);

// A button picture of two frames stacked, each width × frameHeight: normal on top, pressed
// below, as the tiled buttons cut it.
Canvas stackedButton(int width, int frameHeight, Color face, const FaceContent& content);

// The face color a pressed frame shows.
Color pressedFace(Color face);
