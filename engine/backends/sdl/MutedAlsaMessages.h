#pragma once

namespace engine::backends {

// While it lives, alsa-lib's own error lines ("ALSA lib pcm.c:...") are dropped instead of being
// printed to standard error. Opening the sound device on a machine without a sound card prints
// about eight of them, and the game already says that it plays silently. Where the program is
// not built with ALSA it does nothing.
class MutedAlsaMessages {
public:
    MutedAlsaMessages();
    // Puts alsa-lib's default printer back, so later troubles with the device are seen.
    ~MutedAlsaMessages();
    MutedAlsaMessages(const MutedAlsaMessages&) = delete;
    MutedAlsaMessages& operator=(const MutedAlsaMessages&) = delete;
};

} // namespace engine::backends
