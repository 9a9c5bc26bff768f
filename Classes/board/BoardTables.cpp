/*
 * Constant tables for scores, label colours and notes, each behind a function that checks its
 * arguments before indexing.
 */
#include "Classes/board/BoardTables.h"

namespace {

// Indexed by the number of dots: 4 dots give 6 points and 8 give 17. Index 9 is past the end, so 9
// dots get the cap of 19, as does a negative count.
constexpr int kPoints[] = {0, 1, 2, 3, 6, 9, 13, 15, 17};
constexpr int kPointsCap = 19;

constexpr engine::Color3B kLabelColors[4][5] = {
    {{110, 190, 255}, {255, 93, 67}, {41, 234, 140}, {170, 92, 185}, {235, 220, 0}},
    {{1, 97, 177}, {255, 18, 0}, {113, 184, 4}, {71, 193, 10}, {240, 193, 1}},
    {{254, 210, 36}, {14, 195, 0}, {255, 21, 255}, {255, 0, 0}, {255, 131, 0}},
    {{234, 129, 39}, {140, 98, 166}, {203, 52, 66}, {99, 180, 78}, {151, 165, 212}},
};

constexpr const char* kChainSounds[] = {
    "audio/ic_dot_1.mp3", "audio/ic_dot_2.mp3", "audio/ic_dot_3.mp3",
    "audio/ic_dot_4.mp3", "audio/ic_dot_5.mp3", "audio/ic_dot_6.mp3",
    "audio/ic_dot_7.mp3", "audio/ic_dot_8.mp3", "audio/ic_dot_9.mp3",
};

} // namespace

namespace BoardTables {

int pointsForDots(int count) {
    constexpr int kKnown = int(sizeof kPoints / sizeof kPoints[0]);
    return count >= 0 && count < kKnown ? kPoints[count] : kPointsCap;
}

std::optional<engine::Color3B> rewardLabelColor(int style, int colorType) {
    if (style < 0 || style > 3 || colorType < 0 || colorType > 4)
        return std::nullopt;
    // The row is the style and the column the colour type: style 1 with colour 2 gives {113, 184,
    // 4}.
    return kLabelColors[style][colorType];
}

const char* chainSound(int count) {
    constexpr int kNotes = int(sizeof kChainSounds / sizeof kChainSounds[0]);
    // Counts start at 1 and indices at 0, so 3 dots play entry 2.
    return count >= 1 && count < kNotes ? kChainSounds[count - 1] : kChainSounds[kNotes - 1];
}

} // namespace BoardTables
