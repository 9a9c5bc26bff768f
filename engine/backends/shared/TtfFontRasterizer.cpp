#include "engine/backends/shared/TtfFontRasterizer.h"

#include "engine/backends/shared/SurfaceImage.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine::backends {

namespace {

bool namesBoldFace(const std::string& fontName) {
    std::string lower = fontName;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower.find("bold") != std::string::npos;
}

} // namespace

TtfFontRasterizer::TtfFontRasterizer(std::string fontsFolder) : folder_(std::move(fontsFolder)) {
    if (!folder_.empty() && folder_.back() != '/')
        folder_ += '/';
    ready_ = TTF_Init() == 0;
    if (!ready_)
        log("fonts: SDL_ttf did not start (%s)", TTF_GetError());
}

TtfFontRasterizer::~TtfFontRasterizer() {
    for (auto& entry : fonts_)
        if (entry.second)
            TTF_CloseFont(entry.second);
    if (ready_)
        TTF_Quit();
}

TTF_Font* TtfFontRasterizer::font(const std::string& fontName, float pixelSize) {
    if (!ready_)
        return nullptr;
    const std::string file = folder_ + (namesBoldFace(fontName) ? "LiberationSans-Bold.ttf"
                                                                : "LiberationSans-Regular.ttf");
    // SDL_ttf sizes faces at 72 dpi, so points are pixels.
    const int size = std::max(1, int(std::lround(pixelSize)));
    const auto key = std::make_pair(file, size);
    if (auto found = fonts_.find(key); found != fonts_.end())
        return found->second;
    // A file that cannot be opened at one size cannot at any: it is named once, not per size.
    TTF_Font* opened = unopenable_.count(file) ? nullptr : TTF_OpenFont(file.c_str(), size);
    if (!opened && unopenable_.insert(file).second)
        log("fonts: cannot open %s (%s); text in that face is not drawn", file.c_str(),
            TTF_GetError());
    fonts_[key] = opened;
    return opened;
}

Size TtfFontRasterizer::measure(const std::string& text, const std::string& fontName,
                                float fontSize) {
    TTF_Font* face = font(fontName, fontSize);
    if (!face)
        return {};
    if (text.empty())
        return {0, float(TTF_FontHeight(face))};
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(face, text.c_str(), &width, &height) != 0) {
        log("fonts: cannot measure \"%s\" (%s)", text.c_str(), TTF_GetError());
        return {0, float(TTF_FontHeight(face))};
    }
    return {float(width), float(height)};
}

platform::Image TtfFontRasterizer::render(const std::string& text, const std::string& fontName,
                                          float fontSize, float scale) {
    TTF_Font* face = text.empty() ? nullptr : font(fontName, fontSize * scale);
    if (!face)
        return {};
    OwnedSurface surface(TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) {
        log("fonts: cannot draw \"%s\" (%s)", text.c_str(), TTF_GetError());
        return {};
    }
    std::optional<platform::Image> image =
        imageFromSurface(std::move(surface), platform::PixelFormat::Rgba32);
    return image ? std::move(*image) : platform::Image{};
}

} // namespace engine::backends
