#pragma once

namespace engine::backends {

// The size the page gives the game's canvas, in CSS pixels: the whole visible page.
void pageCanvasSize(int& width, int& height);

} // namespace engine::backends
