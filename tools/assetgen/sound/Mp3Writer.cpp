/*
 * Encodes samples to a constant 96 kbit/s mono stream in memory, then writes it to disk in one go.
 * The LAME calls depend on their order: settings, lame_init_params, encode, flush, and only then
 * the tag frame, which describes the finished stream. The file is opened after all of that has
 * succeeded, so an encoding failure leaves an existing file at the path untouched.
 */
#include "tools/assetgen/sound/Mp3Writer.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Closes the encoder on every return from writeMp3, including the early failures.
struct LameDeleter {
    void operator()(lame_global_flags* l) const { lame_close(l); }
};
using LamePtr = std::unique_ptr<lame_global_flags, LameDeleter>;

std::vector<short> toPcm(const Samples& sound) {
    std::vector<short> pcm(sound.size());
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // Clamping first keeps the product inside a short: 1.5 becomes 32767 and -1 becomes
        // -32767.
        pcm[i] = static_cast<short>(std::lround(std::clamp(sound[i], -1.0f, 1.0f) * 32767));
    }
    return pcm;
}

bool fail(const std::string& path, const char* what) {
    std::fprintf(stderr, "assetgen: %s: %s\n", path.c_str(), what);
    return false;
}

} // namespace

bool writeMp3(const Samples& sound, const std::string& path) {
    LamePtr lame(lame_init());
    if (!lame) {
        return fail(path, "the encoder did not start");
    }
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_brate(lame.get(), 96);
    lame_set_quality(lame.get(), 2);
    // The tag frame is requested even at a constant bit rate, because the code below overwrites
    // the start of the stream with it.
    lame_set_bWriteVbrTag(lame.get(), 1);
    if (lame_init_params(lame.get()) < 0) {
        return fail(path, "the encoder refused its settings");
    }

    std::vector<short> pcm = toPcm(sound);
    // The buffer size LAME documents as always enough: 1.25 × samples + 7200 bytes.
    std::vector<unsigned char> mp3(pcm.size() * 5 / 4 + 7200);
    // The result is a byte count and may be 0 for a short sound, since LAME holds samples back
    // until the flush.
    const int encoded =
        lame_encode_buffer(lame.get(), pcm.data(), pcm.data(), static_cast<int>(pcm.size()),
                           mp3.data(), static_cast<int>(mp3.size()));
    if (encoded < 0) {
        return fail(path, "encoding failed");
    }
    // Appends after the bytes already encoded, so both the pointer and the remaining room move by
    // that count.
    const int flushed =
        lame_encode_flush(lame.get(), mp3.data() + encoded, static_cast<int>(mp3.size()) - encoded);
    if (flushed < 0) {
        return fail(path, "the encoder could not finish");
    }
    mp3.resize(static_cast<std::size_t>(encoded + flushed));

    // The stream opens with an empty frame kept for the tag; the tag now fills it.
    std::vector<unsigned char> tag(2880);
    // A result larger than the buffer is the size LAME needed, not bytes written, so it must be
    // rejected before the copy.
    const std::size_t tagSize = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
    if (tagSize == 0 || tagSize > tag.size() || tagSize > mp3.size()) {
        return fail(path, "no LAME tag frame");
    }
    std::copy(tag.begin(), tag.begin() + static_cast<std::ptrdiff_t>(tagSize), mp3.begin());

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return fail(path, "cannot create the file");
    }
    const bool written = std::fwrite(mp3.data(), 1, mp3.size(), file) == mp3.size();
    // fclose comes first in the test so that the file is closed even after a short write; it can
    // also report buffered data that failed to reach the disk.
    if (std::fclose(file) != 0 || !written) {
        return fail(path, "cannot write the file");
    }
    return true;
}
