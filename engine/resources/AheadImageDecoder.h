#pragma once

#include "engine/platform/ImageDecoder.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// Pictures decoded before anything asks for them, each handed out once, at the first ask; every
// other file goes to the decoder behind. A page decodes the pictures of its first screens while
// the browser is still preparing the canvas, time in which it could draw nothing anyway.
class AheadImageDecoder : public platform::ImageDecoder {
public:
    // `decoder` does the decoding and outlives this one.
    explicit AheadImageDecoder(platform::ImageDecoder& decoder);

    // Decodes each file now and keeps its pixels; a file that cannot be decoded is left to be
    // tried again when it is asked for.
    void decodeAhead(const std::vector<std::string>& paths);

    std::optional<platform::Image> decode(const std::string& path) override;
    std::future<std::optional<platform::Image>> decodeAsync(const std::string& path) override;
    void finishNow(const std::string& path) override;

private:
    platform::ImageDecoder& decoder_;
    std::map<std::string, platform::Image> kept_;
};

} // namespace engine
