#pragma once

#include "engine/platform/ImageDecoder.h"

#include <deque>
#include <future>
#include <string>
#include <vector>

namespace testing_support {

// Stands in for the installed image decoder while it lives, so that a test decides when the
// background decodes finish. A file decoded at once, or a background decode not held, is decoded
// by the decoder it replaced before the call returns; a held background decode finishes only when
// released (or failed), in the order asked for. Looking a held picture up by name would wait for
// it for ever: release it first. Make it after the harness, whose decoder it borrows, so that it
// goes first.
class HeldImageDecoder : public engine::platform::ImageDecoder {
public:
    // Holds every background decode.
    HeldImageDecoder();
    // Holds only the background decodes of the file of that name.
    explicit HeldImageDecoder(std::string heldName);
    // Puts the replaced decoder back; a decode still held fails.
    ~HeldImageDecoder() override;
    HeldImageDecoder(const HeldImageDecoder&) = delete;
    HeldImageDecoder& operator=(const HeldImageDecoder&) = delete;

    std::optional<engine::platform::Image> decode(const std::string& path) override;
    std::future<std::optional<engine::platform::Image>>
    decodeAsync(const std::string& path) override;

    // The oldest `count` held decodes finish, decoded.
    void release(std::size_t count);
    // The oldest `count` held decodes finish as failures.
    void fail(std::size_t count);
    std::size_t heldCount() const { return held_.size(); }
    // The file names (without their folders) of every background decode asked for, in order.
    const std::vector<std::string>& requested() const { return requested_; }
    // The file names of every file decoded at once, in order.
    const std::vector<std::string>& decodedAtOnce() const { return decodedAtOnce_; }

private:
    struct Held {
        std::string path;
        std::promise<std::optional<engine::platform::Image>> result;
    };

    bool holds(const std::string& name) const;

    engine::platform::ImageDecoder* replaced_;
    bool holdsAll_;
    std::string heldName_;
    std::deque<Held> held_;
    std::vector<std::string> requested_;
    std::vector<std::string> decodedAtOnce_;
};

} // namespace testing_support
