/*
 * Swaps alsa-lib's process-wide error handler for an empty one on construction and passes null on
 * destruction, which restores the default printer; without ALSA both do nothing.
 */
#include "engine/backends/sdl/MutedAlsaMessages.h"

#ifdef HUE_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace engine::backends {

#ifdef HUE_HAVE_ALSA
namespace {
void dropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
} // namespace

MutedAlsaMessages::MutedAlsaMessages() {
    snd_lib_error_set_handler(&dropAlsaMessage);
}

MutedAlsaMessages::~MutedAlsaMessages() {
    snd_lib_error_set_handler(nullptr);
}
#else
MutedAlsaMessages::MutedAlsaMessages() = default;
MutedAlsaMessages::~MutedAlsaMessages() = default;
#endif

} // namespace engine::backends
