/*
 * Keeps background decodes as queued promises and fulfils them on the calling thread, from
 * decodeFor or finishNow, through the wrapped decoder. Nothing here locks, so calls must not
 * overlap across threads.
 */
#include "engine/resources/PacedImageDecoder.h"

namespace engine {

PacedImageDecoder::PacedImageDecoder(platform::ImageDecoder& decoder) : decoder_(decoder) {}

PacedImageDecoder::~PacedImageDecoder() {
    for (Job& job : queue_)
        job.result.set_value(std::nullopt);
}

std::optional<platform::Image> PacedImageDecoder::decode(const std::string& path) {
    return decoder_.decode(path);
}

std::future<std::optional<platform::Image>>
PacedImageDecoder::decodeAsync(const std::string& path) {
    queue_.push_back(Job{path, {}});
    return queue_.back().result.get_future();
}

void PacedImageDecoder::finishNow(const std::string& path) {
    // One path may be queued several times, each entry with its own promise, so the scan goes on
    // past the first match.
    for (auto job = queue_.begin(); job != queue_.end();) {
        if (job->path != path) {
            ++job;
            continue;
        }
        run(*job);
        job = queue_.erase(job);
    }
}

void PacedImageDecoder::decodeFor(std::chrono::microseconds budget) {
    const auto end = std::chrono::steady_clock::now() + budget;
    // The clock is read only after a decode: a 4 ms budget with 3 ms decodes runs two.
    do {
        if (queue_.empty())
            return;
        // Out of the queue first: the decoder may log, and nothing it calls may see a job twice.
        Job job = std::move(queue_.front());
        queue_.pop_front();
        run(job);
    } while (std::chrono::steady_clock::now() < end);
}

void PacedImageDecoder::run(Job& job) {
    job.result.set_value(decoder_.decode(job.path));
}

} // namespace engine
