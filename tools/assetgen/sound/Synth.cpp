/*
 * Builds tones by summing decaying sine waves, then shapes them. strike() returns a new buffer,
 * while the other functions change the caller's samples in place. Summed partials and mixed sounds
 * can pass 1, and a fade can lower the loudest sample, so normalise() belongs last.
 */
#include "tools/assetgen/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
// Struck tones reach full level over 3 ms: quick enough to sound struck, slow enough not to
// click.
constexpr float kAttackSeconds = 0.003f;

// Rises from 0 at t = 0 through 0.5 at t = 0.5 to 1 at t = 1, flat at both ends so that a ramp
// joins without a corner.
float raisedCosine(float t) {
    return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
}

} // namespace

Samples strike(float frequency, float seconds, const std::vector<Partial>& partials) {
    const auto count = static_cast<std::size_t>(seconds * kSampleRate);
    Samples out(count, 0.0f);
    for (const Partial& p : partials) {
        const float f = frequency * p.ratio;
        // Partials above the highest frequency a file can hold would fold back as noise.
        if (f >= kSampleRate / 2.0f) {
            continue;
        }
        for (std::size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / kSampleRate;
            // Each sine starts at phase zero. A decay of 9 per second leaves about 37% of the
            // level after 1/9 second.
            out[i] += p.level * std::exp(-p.decayPerSecond * t) * std::sin(kTau * f * t);
        }
    }
    // 0.003 s is 132 samples; the min in the loop covers tones shorter than that.
    const auto attack = static_cast<std::size_t>(kAttackSeconds * kSampleRate);
    for (std::size_t i = 0; i < std::min(attack, count); ++i) {
        out[i] *= raisedCosine(static_cast<float>(i) / attack);
    }
    return out;
}

void mixInto(Samples& into, const Samples& sound, float atSeconds, float gain) {
    // The offset must not be negative, as it becomes an unsigned index.
    const auto start = static_cast<std::size_t>(atSeconds * kSampleRate);
    if (into.size() < start + sound.size()) {
        into.resize(start + sound.size(), 0.0f);
    }
    for (std::size_t i = 0; i < sound.size(); ++i) {
        into[start + i] += gain * sound[i];
    }
}

void fadeEnds(Samples& sound, float inMilliseconds, float outMilliseconds) {
    const std::size_t n = sound.size();
    // Each ramp is cut to the sound's length, and 0 ms skips it. Ramps that overlap both apply to
    // the shared samples.
    const auto in = std::min(n, static_cast<std::size_t>(inMilliseconds * kSampleRate / 1000));
    const auto out = std::min(n, static_cast<std::size_t>(outMilliseconds * kSampleRate / 1000));
    for (std::size_t i = 0; i < in; ++i) {
        sound[i] *= raisedCosine(static_cast<float>(i) / in);
    }
    for (std::size_t i = 0; i < out; ++i) {
        // Counts back from the end, so the very last sample is multiplied by 0.
        sound[n - 1 - i] *= raisedCosine(static_cast<float>(i) / out);
    }
}

void normalise(Samples& sound, float peak) {
    float loudest = 0;
    for (float s : sound) {
        loudest = std::max(loudest, std::abs(s));
    }
    // Silent or empty sound has no peak to scale from and would divide by zero.
    if (loudest <= 0) {
        return;
    }
    for (float& s : sound) {
        s *= peak / loudest;
    }
}
