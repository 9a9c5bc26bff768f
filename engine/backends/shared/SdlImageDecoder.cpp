#include "engine/backends/shared/SdlImageDecoder.h"

#include "engine/backends/shared/DeclaredImageSize.h"
#include "engine/backends/shared/SurfaceImage.h"
#include "engine/base/Log.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine::backends {

namespace {
// A picture larger than this on a side is refused: a hostile header must not make the game
// allocate gigabytes. The game's own largest picture is 640 x 960.
constexpr long kLargestSide = 8192;

bool isTooLarge(const std::string& path, long width, long height) {
    if (width <= kLargestSide && height <= kLargestSide)
        return false;
    log("image decoder: %s is %ld x %ld pixels, more than %ld on a side; not decoded", path.c_str(),
        width, height, kLargestSide);
    return true;
}
} // namespace

SdlImageDecoder::SdlImageDecoder(platform::PixelFormat opaqueFormat, unsigned workers)
    : opaqueFormat_(opaqueFormat),
      workers_(
          workers, [this](const std::string& path) { return decode(path); },
          [](const char* why) {
              log("image decoder: no worker thread (%s); background loads decode at once", why);
          }) {
    // The codecs load lazily on first use, which is not safe from several threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::optional<platform::Image> SdlImageDecoder::decode(const std::string& path) {
    // The file is opened once: its header is read, then its pixels from the top again.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    // PNG and JPEG headers are read before any pixel; other formats are checked once decoded.
    if (const std::optional<DeclaredImageSize> declared = declaredImageSize(file);
        (declared && isTooLarge(path, declared->width, declared->height)) ||
        SDL_RWseek(file, 0, RW_SEEK_SET) != 0) {
        SDL_RWclose(file);
        return std::nullopt;
    }
    // As IMG_Load does: the name's extension tells a format that has no signature of its own.
    const std::size_t dot = path.rfind('.');
    const char* extension = dot == std::string::npos ? nullptr : path.c_str() + dot + 1;
    OwnedSurface surface(IMG_LoadTyped_RW(file, 1, extension));
    if (surface && isTooLarge(path, surface->w, surface->h))
        return std::nullopt;
    return imageFromSurface(std::move(surface), opaqueFormat_);
}

std::future<std::optional<platform::Image>> SdlImageDecoder::decodeAsync(const std::string& path) {
    return workers_.decode(path);
}

} // namespace engine::backends
