/*
 * Holds the fixed name lists that drive loading, and two functions that join them into longer
 * lists. The splash screen and the start layer walk the sound effects and the preload list in
 * order, so the order here is the order of their requests. The position of a name matters as well,
 * because picturesBeforeHomeMenu cuts both picture lists by count rather than by name.
 */
#include "Classes/app/GameResources.h"

#include "Classes/app/SplashScene.h"

namespace GameResources {

// The size is written out here and in the header, and the two must agree. With too many names the
// array does not compile; with too few, the tail is filled with null pointers, and allPictures
// would then build a std::string from null. The first 62 names, up to "ic_time_stop_des.png", are
// also the part that picturesBeforeHomeMenu takes.
const std::array<const char*, 77> preloadTextures = {
    "ic_dot_1.png",
    "ic_dot_2.png",
    "ic_dot_3.png",
    "ic_dot_4.png",
    "ic_dot_5.png",
    "ic_dot_1_connection.png",
    "ic_dot_2_connection.png",
    "ic_dot_3_connection.png",
    "ic_dot_4_connection.png",
    "ic_dot_5_connection.png",
    "ic_dot_1_selected.png",
    "ic_dot_2_selected.png",
    "ic_dot_3_selected.png",
    "ic_dot_4_selected.png",
    "ic_dot_5_selected.png",
    "ic_dot2_1.png",
    "ic_dot2_2.png",
    "ic_dot2_3.png",
    "ic_dot2_4.png",
    "ic_dot2_5.png",
    "ic_dot2_1_connection.png",
    "ic_dot2_2_connection.png",
    "ic_dot2_3_connection.png",
    "ic_dot2_4_connection.png",
    "ic_dot2_5_connection.png",
    "ic_dot3_1.png",
    "ic_dot3_2.png",
    "ic_dot3_3.png",
    "ic_dot3_4.png",
    "ic_dot3_5.png",
    "ic_dot3_1_connection.png",
    "ic_dot3_2_connection.png",
    "ic_dot3_3_connection.png",
    "ic_dot3_4_connection.png",
    "ic_dot3_5_connection.png",
    "ic_dot4_1.png",
    "ic_dot4_2.png",
    "ic_dot4_3.png",
    "ic_dot4_4.png",
    "ic_dot4_5.png",
    "ic_dot4_1_connection.png",
    "ic_dot4_2_connection.png",
    "ic_dot4_3_connection.png",
    "ic_dot4_4_connection.png",
    "ic_dot4_5_connection.png",
    "ic_game_background.png",
    "ic_stop_time.png",
    "ic_eliminate_one_color_dot.png",
    "ic_buy_dots.png",
    "ic_eliminate_one_dot.png",
    "ic_time.png",
    "ic_score.png",
    "ic_back.png",
    "ic_best_score.png",
    "ic_this_cound.png",
    "ic_play_gain.png",
    "ic_score_bg.png",
    "ic_final_score.png",
    "ic_g_exit_to_menu.png",
    "ic_g_restart.png",
    "ic_g_unpause.png",
    "ic_time_stop_des.png",
    "ic_expanders_des.png",
    "ic_shrink_des.png",
    "ic_buy_dot_button.png",
    "ic_s_done.png",
    "ic_refresh.png",
    "ic_refresh_to_two.png",
    "ic_reshuffler_des.png",
    "ic_reshuffler_2_des.png",
    "ic_move_adds_des.png",
    "ic_global_score.png",
    "ic_move_add.png",
    "ic_move.png",
    "ic_get_more.png",
    "ic_dot_not_enough.png",
    "ic_cancel.png",
};

// The first six entries must stay the splash picture and the home menu's five, since
// picturesBeforeHomeMenu takes them by position.
const std::array<const char*, 22> otherPictures = {
    // The splash screen's own picture, loaded at once rather than in the background.
    "ic_splash_bg.jpg",
    // The home menu.
    "ic_title_logo.png",
    "ic_classic.png",
    "ic_aracade.png",
    "ic_leaderboard.png",
    "ic_settings.png",
    // The settings screen and its nickname editor.
    "ic_setting_title.png",
    "ic_s_your_nick_name.png",
    "ic_nickname_edit.png",
    "ic_s_color_mode.png",
    "ic_s_selected.png",
    "ic_s_color_mode_1.png",
    "ic_s_color_mode_2.png",
    "ic_s_color_mode_3.png",
    "ic_s_color_mode_4.png",
    "ic_s_sound.png",
    "ic_s_vibration.png",
    "ic_s_toggle_button.png",
    // The shop dialog.
    "shop_dialog_bg.png",
    "buy.png",
    "buy_down.png",
    "shop_close.png",
};

// The nine "ic_dot" notes are the names BoardTables::chainSound returns, so a renamed note has to
// change in both places to stay preloaded.
const std::array<const char*, 12> soundEffects = {
    "audio/ic_button.mp3", "audio/ic_dot_1.mp3", "audio/ic_dot_2.mp3",     "audio/ic_dot_3.mp3",
    "audio/ic_dot_4.mp3",  "audio/ic_dot_5.mp3", "audio/ic_dot_6.mp3",     "audio/ic_dot_7.mp3",
    "audio/ic_dot_8.mp3",  "audio/ic_dot_9.mp3", "audio/ic_time_tick.mp3", "audio/ic_gameover.mp3",
};

std::vector<std::string> allPictures() {
    // Copies the names into strings, 77 and then 22, which gives 99 entries.
    std::vector<std::string> names(preloadTextures.begin(), preloadTextures.end());
    names.insert(names.end(), otherPictures.begin(), otherPictures.end());
    return names;
}

std::vector<std::string> picturesBeforeHomeMenu() {
    // The splash screen's picture and the home menu's five open the list of the others.
    constexpr std::size_t kSplashAndHome = 6;
    // Gives 6 + 62 = 68 names. The second part follows SplashScene::kHandOverCount, so changing
    // that constant changes this list too.
    std::vector<std::string> names(otherPictures.begin(), otherPictures.begin() + kSplashAndHome);
    names.insert(names.end(), preloadTextures.begin(),
                 preloadTextures.begin() + SplashScene::kHandOverCount);
    return names;
}

} // namespace GameResources
