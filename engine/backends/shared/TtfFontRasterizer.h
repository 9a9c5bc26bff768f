#pragma once

#include "engine/platform/FontRasterizer.h"

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace engine::backends {

// Measures and draws text with SDL2_ttf. Every font name is served by Liberation Sans (the bold
// face for names containing "Bold"), which has Arial's metrics.
class TtfFontRasterizer : public platform::FontRasterizer {
public:
    // `fontsFolder` holds LiberationSans-Regular.ttf and LiberationSans-Bold.ttf.
    explicit TtfFontRasterizer(std::string fontsFolder);
    ~TtfFontRasterizer() override;
    TtfFontRasterizer(const TtfFontRasterizer&) = delete;
    TtfFontRasterizer& operator=(const TtfFontRasterizer&) = delete;

    // The line's advance width and the font's line height; zero when the font cannot be opened.
    Size measure(const std::string& text, const std::string& fontName, float fontSize) override;
    // White text on transparent pixels at fontSize * scale pixels; empty for empty text.
    platform::Image render(const std::string& text, const std::string& fontName, float fontSize,
                           float scale) override;

private:
    // The opened face for this name and pixel size, or null (logged once) when it cannot open.
    TTF_Font* font(const std::string& fontName, float pixelSize);

    std::string folder_;
    bool ready_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    // Font files that failed to open.
    std::set<std::string> unopenable_;
};

} // namespace engine::backends
