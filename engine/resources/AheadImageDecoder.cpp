/*
 * Wraps another decoder and keeps pictures decoded in advance, by path. A later decode or
 * decodeAsync takes the kept picture; any other path goes to the wrapped decoder.
 */
#include "engine/resources/AheadImageDecoder.h"

namespace engine {

AheadImageDecoder::AheadImageDecoder(platform::ImageDecoder& decoder) : decoder_(decoder) {}

void AheadImageDecoder::decodeAhead(const std::vector<std::string>& paths) {
    // A failed decode is not kept, so a later request tries the file again.
    for (const std::string& path : paths)
        if (std::optional<platform::Image> image = decoder_.decode(path))
            kept_.insert_or_assign(path, std::move(*image));
}

std::optional<platform::Image> AheadImageDecoder::decode(const std::string& path) {
    const auto kept = kept_.find(path);
    if (kept == kept_.end())
        return decoder_.decode(path);
    // Handed out once: the texture keeps the pixels from here on.
    platform::Image image = std::move(kept->second);
    kept_.erase(kept);
    return image;
}

std::future<std::optional<platform::Image>>
AheadImageDecoder::decodeAsync(const std::string& path) {
    // A kept picture comes back in a future that is already ready.
    if (!kept_.count(path))
        return decoder_.decodeAsync(path);
    std::promise<std::optional<platform::Image>> ready;
    ready.set_value(decode(path));
    return ready.get_future();
}

void AheadImageDecoder::finishNow(const std::string& path) {
    decoder_.finishNow(path);
}

} // namespace engine
