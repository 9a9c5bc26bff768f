#include "engine/backends/web/PageSize.h"

#include <emscripten/html5.h>

namespace engine::backends {

void pageCanvasSize(int& width, int& height) {
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    width = cssWidth >= 1 ? int(cssWidth) : 1;
    height = cssHeight >= 1 ? int(cssHeight) : 1;
}

} // namespace engine::backends
