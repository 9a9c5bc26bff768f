#include "tools/assetgen/sound/Sounds.h"

#include <array>
#include <string>

namespace {

// The chain notes climb a major pentatonic scale from C5, so that any run of them sounds in
// tune: C D E G A, then the same an octave up.
constexpr std::array<float, 9> kChainNotes{523.25f,  587.33f,  659.26f,  783.99f, 880.00f,
                                           1046.50f, 1174.66f, 1318.51f, 1567.98f};

// A soft wooden mallet on a bar: a strong fundamental, the bright fourth harmonic of a tuned
// bar dying fast, and a little of the octave and the twelfth.
const std::vector<Partial> mallet{{1, 1.0f, 9}, {2, 0.18f, 16}, {3, 0.08f, 24}, {4, 0.12f, 35}};

// A warm bell for the end of a round, ringing longer than the mallet.
const std::vector<Partial> bell{{1, 1.0f, 3.2f}, {2, 0.3f, 5}, {3, 0.12f, 8}, {4.2f, 0.06f, 14}};

Samples button() {
    // A short, muffled tap: a body at 550 Hz under a brief brighter knock.
    Samples s = strike(1100, 0.07f, {{1, 0.6f, 95}, {0.5f, 1.0f, 80}, {2.4f, 0.15f, 220}});
    fadeEnds(s, 0, 12);
    normalise(s, 0.5f);
    return s;
}

Samples chainNote(int index) {
    Samples s = strike(kChainNotes[static_cast<std::size_t>(index)], 0.34f, mallet);
    fadeEnds(s, 0, 40);
    normalise(s, 0.6f);
    return s;
}

Samples timeTick() {
    // A wood block: two close, inharmonic partials that die within a few tens of milliseconds.
    Samples s = strike(1900, 0.06f, {{1, 1.0f, 150}, {1.52f, 0.5f, 210}, {0.5f, 0.25f, 120}});
    fadeEnds(s, 0, 10);
    normalise(s, 0.55f);
    return s;
}

Samples gameOver() {
    // Three falling notes settle on a C major chord: the round is over, without gloom.
    Samples s;
    mixInto(s, strike(783.99f, 0.5f, mallet), 0.00f, 0.8f);
    mixInto(s, strike(659.26f, 0.5f, mallet), 0.16f, 0.8f);
    mixInto(s, strike(523.25f, 0.5f, mallet), 0.32f, 0.8f);
    for (const float f : {261.63f, 392.00f, 523.25f, 659.26f}) {
        mixInto(s, strike(f, 1.2f, bell), 0.48f, 0.45f);
    }
    fadeEnds(s, 0, 180);
    normalise(s, 0.7f);
    return s;
}

} // namespace

std::map<std::string, SoundMaker> gameSounds() {
    std::map<std::string, SoundMaker> sounds;
    sounds["audio/ic_button.mp3"] = button;
    for (int i = 0; i < 9; ++i) {
        sounds["audio/ic_dot_" + std::to_string(i + 1) + ".mp3"] = [i] { return chainNote(i); };
    }
    sounds["audio/ic_time_tick.mp3"] = timeTick;
    sounds["audio/ic_gameover.mp3"] = gameOver;
    return sounds;
}
