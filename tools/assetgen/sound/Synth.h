#pragma once

#include <vector>

// Mono sound at sampleRate samples per second, each sample from -1 to 1.
inline constexpr int kSampleRate = 44100;
using Samples = std::vector<float>;

// One partial of a struck tone: a multiple of the fundamental, its level and how fast it dies.
struct Partial {
    float ratio;
    float level;
    float decayPerSecond;
};

// A struck tone of the given fundamental: its partials start together after a short rise and
// die away exponentially, each at its own rate.
Samples strike(float frequency, float seconds, const std::vector<Partial>& partials);

// Adds `sound` into `into`, starting `atSeconds` in and scaled by `gain`; grows `into` as needed.
void mixInto(Samples& into, const Samples& sound, float atSeconds, float gain = 1);

// Ramps the first and the last milliseconds to silence with raised-cosine curves, so that the
// sound starts and stops without a click.
void fadeEnds(Samples& sound, float inMilliseconds, float outMilliseconds);

// Scales the sound so that its loudest sample reaches `peak` (below 1, leaving the encoder room).
void normalise(Samples& sound, float peak);
