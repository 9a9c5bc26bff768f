/*
 * Puts itself in place of the platform's image decoder so that a test decides when asynchronous
 * decodes finish. decodeAsync queues a promise for a held name and answers other names at once;
 * release and fail then settle the queue from its oldest entry. Synchronous decodes pass straight
 * through, held name or not.
 */
#include "tests/support/HeldImageDecoder.h"

#include "engine/platform/Platform.h"

#include <filesystem>

namespace testing_support {

using engine::platform::Image;

HeldImageDecoder::HeldImageDecoder()
    : replaced_(engine::platform::current().images), holdsAll_(true) {
    engine::platform::current().images = this;
}

HeldImageDecoder::HeldImageDecoder(std::string heldName)
    : replaced_(engine::platform::current().images), holdsAll_(false),
      heldName_(std::move(heldName)) {
    engine::platform::current().images = this;
}

// Restores the earlier decoder, then settles what is left with nullopt, so a waiting future gets
// an empty result instead of a broken promise. Nested holders must go in reverse order of
// creation.
HeldImageDecoder::~HeldImageDecoder() {
    engine::platform::current().images = replaced_;
    fail(held_.size());
}

std::optional<Image> HeldImageDecoder::decode(const std::string& path) {
    decodedAtOnce_.push_back(std::filesystem::path(path).filename().string());
    return replaced_->decode(path);
}

std::future<std::optional<Image>> HeldImageDecoder::decodeAsync(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    requested_.push_back(name);
    std::promise<std::optional<Image>> result;
    std::future<std::optional<Image>> future = result.get_future();
    if (holds(name))
        held_.push_back({path, std::move(result)});
    else
        result.set_value(replaced_->decode(path));
    return future;
}

// Decoding happens here, on the caller's thread. With three held, release(2) leaves the newest; a
// larger count stops at the empty queue.
void HeldImageDecoder::release(std::size_t count) {
    for (; count > 0 && !held_.empty(); --count) {
        held_.front().result.set_value(replaced_->decode(held_.front().path));
        held_.pop_front();
    }
}

void HeldImageDecoder::fail(std::size_t count) {
    for (; count > 0 && !held_.empty(); --count) {
        held_.front().result.set_value(std::nullopt);
        held_.pop_front();
    }
}

bool HeldImageDecoder::holds(const std::string& name) const {
    return holdsAll_ || name == heldName_;
}

} // namespace testing_support
