/*
 * Checks the picture and sound files on disk against the lists in GameResources. The plain tests
 * compare each folder's listing with its list in both directions and decode pictures through
 * SDL_image to check their sizes. The GameSounds tests open SDL_mixer once on the dummy driver, so
 * that each sound comes back as mono 16-bit samples that can be measured for length, loudness,
 * clicks and pitch. Those measurements mean something only if the device took the requested
 * format, which is why the tests assert the shared opened flag before they decode.
 */
#include "Classes/app/GameResources.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string resources = HUE_RESOURCES_DIR;
// Written beside the game's pictures for the desktop program; no screen loads it.
const std::string windowIcon = "window_icon.png";

// The prefix makes the names match the manifest's spelling: sounds are listed as audio/name,
// pictures by bare name. Subfolders are not entered, though their own names would be returned. A
// folder that does not exist makes directory_iterator throw, which fails the test.
std::set<std::string> filesIn(const std::string& folder, const std::string& prefix) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(resources + "/" + folder)) {
        names.insert(prefix + entry.path().filename().string());
    }
    return names;
}

// The result is cut to what was really read, so a short file gives fewer bytes and one that cannot
// be opened gives none. Callers therefore never take zero padding for content.
std::vector<unsigned char> fileHead(const std::string& path, std::size_t count) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes(count);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Lets unique_ptr free a surface through SDL, so a picture is released even when an ASSERT leaves
// the test early.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Null when the file is missing or does not decode, so callers assert the result before they read
// its width or height.
Surface loadPicture(const std::string& name) {
    return Surface(IMG_Load((resources + "/images/" + name).c_str()));
}

// Every picture the game cuts into two frames stacked: normal above pressed, or on above off.
const std::vector<std::string> stackedButtons = {
    "ic_classic.png",
    "ic_aracade.png",
    "ic_leaderboard.png",
    "ic_settings.png",
    "ic_time.png",
    "ic_move.png",
    "ic_score.png",
    "ic_stop_time.png",
    "ic_move_add.png",
    "ic_eliminate_one_color_dot.png",
    "ic_eliminate_one_dot.png",
    "ic_refresh.png",
    "ic_refresh_to_two.png",
    "ic_buy_dots.png",
    "ic_g_unpause.png",
    "ic_g_restart.png",
    "ic_g_exit_to_menu.png",
    "ic_back.png",
    "ic_play_gain.png",
    "ic_global_score.png",
    "ic_buy_dot_button.png",
    "ic_s_done.png",
    "ic_get_more.png",
    "ic_cancel.png",
    "ic_s_color_mode_1.png",
    "ic_s_color_mode_2.png",
    "ic_s_color_mode_3.png",
    "ic_s_color_mode_4.png",
    "ic_s_toggle_button.png",
};

} // namespace

TEST(GameResources, ImagesFolderHoldsExactlyTheManifestsPictures) {
    const std::vector<std::string> names = GameResources::allPictures();
    std::set<std::string> expected(names.begin(), names.end());
    // The set has dropped repeats, so it is smaller than the list as soon as one name occurs
    // twice.
    ASSERT_EQ(expected.size(), names.size()) << "a picture is listed twice";
    expected.insert(windowIcon);

    const std::set<std::string> found = filesIn("images", "");
    std::vector<std::string> missing;
    std::vector<std::string> extra;
    // set_difference needs sorted input, which std::set provides. Running it each way tells listed
    // names without a file from files that nothing lists: with {a, b} expected and {b, c} found,
    // missing is {a} and extra is {c}.
    std::set_difference(expected.begin(), expected.end(), found.begin(), found.end(),
                        std::back_inserter(missing));
    std::set_difference(found.begin(), found.end(), expected.begin(), expected.end(),
                        std::back_inserter(extra));
    EXPECT_TRUE(missing.empty()) << "missing: " << testing::PrintToString(missing);
    EXPECT_TRUE(extra.empty()) << "never loaded: " << testing::PrintToString(extra);
}

TEST(GameResources, AudioFolderHoldsExactlyTheManifestsSounds) {
    const std::set<std::string> expected(GameResources::soundEffects.begin(),
                                         GameResources::soundEffects.end());
    ASSERT_EQ(expected.size(), GameResources::soundEffects.size()) << "a sound is listed twice";
    EXPECT_EQ(filesIn("audio", "audio/"), expected);
}

TEST(GameResources, EveryPictureDecodes) {
    std::vector<std::string> names = GameResources::allPictures();
    names.push_back(windowIcon);
    for (const std::string& name : names) {
        const Surface picture = loadPicture(name);
        ASSERT_TRUE(picture) << name << ": " << IMG_GetError();
        EXPECT_GT(picture->w, 0) << name;
        EXPECT_GT(picture->h, 0) << name;
    }
}

TEST(GameResources, DotsAreFortyFourUnitsSquare) {
    // The board's spacing of 96 is a 44-unit dot and a 52-unit gap.
    const std::regex dot("ic_dot[234]?_[1-5]\\.png");
    // The style digit is optional, so ic_dot_3.png and ic_dot2_3.png both match. Counting the
    // matches keeps the test from passing when the pattern fits no name at all.
    int dots = 0;
    for (const std::string& name : GameResources::allPictures()) {
        if (!std::regex_match(name, dot)) {
            continue;
        }
        ++dots;
        const Surface picture = loadPicture(name);
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->w, 44) << name;
        EXPECT_EQ(picture->h, 44) << name;
    }
    EXPECT_EQ(dots, 20) << "four styles of five colours";
}

TEST(GameResources, StackedButtonsSplitIntoTwoEqualFrames) {
    for (const std::string& name : stackedButtons) {
        const Surface picture = loadPicture(name);
        ASSERT_TRUE(picture) << name << ": " << IMG_GetError();
        // An odd height cannot be halved: 89 rows would give frames of 44 with one row left over.
        EXPECT_EQ(picture->h % 2, 0) << name << " is " << picture->h << " high";
    }
}

TEST(GameResources, ScreenBackgroundsCoverTheDesignScreenAndTheSplashIsAJpeg) {
    for (const char* name : {"ic_game_background.png", "ic_splash_bg.jpg"}) {
        const Surface picture = loadPicture(name);
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->w, 640) << name;
        EXPECT_EQ(picture->h, 960) << name;
    }
    // IMG_Load recognises a JPEG by its content, so a PNG saved under a .jpg name would still
    // decode above. The leading bytes settle it: the start marker FF D8, then the FF that opens
    // the next marker.
    const std::vector<unsigned char> head = fileHead(resources + "/images/ic_splash_bg.jpg", 3);
    EXPECT_EQ(head, (std::vector<unsigned char>{0xFF, 0xD8, 0xFF}));
}

// Opens the mixer once for the whole suite. The set-up records success in a flag and does not
// assert, so each test has to check that flag itself before it decodes.
class GameSounds : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Has to come before the audio subsystem starts, because SDL chooses its driver then. The
        // dummy driver needs no sound card, and the 1 replaces any value already in the
        // environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024) == 0;
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        // The mixer may settle on a rate or channel count other than the one asked for, and
        // Mix_LoadWAV converts to whatever the device has. The cast in decode and the durations in
        // the tests hold only if all three values came out as requested. Mix_QuerySpec returns how
        // many times the device is open, so 1 means no other open is outstanding.
        opened = opened && Mix_QuerySpec(&frequency, &format, &channels) == 1 &&
                 frequency == kRate && format == AUDIO_S16SYS && channels == 1;
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // The sound decoded to mono 16-bit samples at `rate`; empty when it does not load.
    static std::vector<std::int16_t> decode(const std::string& name) {
        Mix_Chunk* chunk = Mix_LoadWAV((resources + "/" + name).c_str());
        if (!chunk) {
            return {};
        }
        // alen counts bytes, so half of it is the number of samples: 88200 bytes are 44100
        // samples, or one second. They are copied out because the chunk owns the buffer and is
        // freed next.
        const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        std::vector<std::int16_t> samples(first, first + chunk->alen / 2);
        Mix_FreeChunk(chunk);
        return samples;
    }

    // The largest absolute sample from index from up to, but not including, to, which is cut to
    // the vector's length; an empty range gives 0. Widening to int first lets -32768 become 32768,
    // which 16 bits cannot hold.
    static int loudest(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
        int peak = 0;
        for (std::size_t i = from; i < std::min(to, s.size()); ++i) {
            peak = std::max(peak, std::abs(static_cast<int>(s[i])));
        }
        return peak;
    }

    static constexpr int kRate = 44100;
    static inline bool opened = false;
};

TEST_F(GameSounds, EverySoundIsAnMpegLayerThreeFileThatDecodes) {
    for (const char* name : GameResources::soundEffects) {
        const std::vector<unsigned char> head = fileHead(resources + "/" + name, 2);
        ASSERT_EQ(head.size(), 2u) << name;
        // A frame header: eleven sync bits, then the layer field 01 for layer III.
        EXPECT_EQ(head[0], 0xFF) << name;
        // The sync bits fill the first byte and the top three bits of the second, hence the mask.
        // For a second byte of 0xFB, the mask leaves 0xE0, and shifting right by one and keeping
        // two bits leaves 01. A file that opens with an ID3 tag fails, since it starts with a
        // letter and not 0xFF.
        EXPECT_EQ(head[1] & 0xE0, 0xE0) << name;
        EXPECT_EQ((head[1] >> 1) & 0x3, 0x1) << name;
    }
    ASSERT_TRUE(opened) << "the dummy audio device did not open: " << Mix_GetError();
    for (const char* name : GameResources::soundEffects) {
        EXPECT_FALSE(decode(name).empty()) << name << ": " << Mix_GetError();
    }
}

TEST_F(GameSounds, SoundsAreShortAudibleUnclippedAndStartAndEndInSilence) {
    ASSERT_TRUE(opened) << "the dummy audio device did not open: " << Mix_GetError();
    // A sound that starts or stops at full swing clicks: the first quarter of a millisecond
    // must still be quiet, and the last 2 ms must have faded out.
    const std::size_t onset = kRate / 4000;
    // At 44100 samples a second, onset is 11 samples and tail is 88, both rounded down.
    const std::size_t tail = kRate / 500;
    for (const char* name : GameResources::soundEffects) {
        const std::vector<std::int16_t> s = decode(name);
        // Stops before the subtraction of tail below: sizes are unsigned, so a shorter sound would
        // wrap round to a huge start index. It also catches a sound that did not decode, which has
        // no samples.
        ASSERT_GT(s.size(), onset + tail) << name;
        EXPECT_LT(s.size(), static_cast<std::size_t>(2 * kRate)) << name << " lasts 2 s or more";
        const int peak = loudest(s, 0, s.size());
        EXPECT_GT(peak, 8000) << name << " is nearly silent";
        EXPECT_LT(peak, 32000) << name << " clips";
        EXPECT_LT(loudest(s, 0, onset), 1500) << name << " starts with a click";
        EXPECT_LT(loudest(s, s.size() - tail, s.size()), 1000) << name << " ends with a click";
    }
}

TEST_F(GameSounds, ChainNotesRiseInPitch) {
    ASSERT_TRUE(opened) << "the dummy audio device did not open: " << Mix_GetError();
    // Starting from 0, even the first note needs at least one crossing, so a file that does not
    // decode fails here too.
    int previousCrossings = 0;
    for (int i = 1; i <= 9; ++i) {
        const std::string name = "audio/ic_dot_" + std::to_string(i) + ".mp3";
        const std::vector<std::int16_t> s = decode(name);
        // The fundamental dominates, so sign changes in the first 0.1 s follow the pitch.
        int crossings = 0;
        // The window is 4410 samples. A plain tone changes sign twice per cycle, so 440 Hz gives
        // about 88 crossings and 880 Hz about 176. The index starts at 1 because each step looks
        // back one sample; a sample of 0 counts as positive.
        for (std::size_t k = 1; k < std::min<std::size_t>(s.size(), kRate / 10); ++k) {
            crossings += (s[k - 1] < 0) != (s[k] < 0);
        }
        EXPECT_GT(crossings, previousCrossings) << name << " is not higher than the note before";
        previousCrossings = crossings;
    }
}
