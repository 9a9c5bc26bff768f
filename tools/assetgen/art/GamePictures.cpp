/*
 * Maps each picture's file name to a function that paints it; building the map paints nothing. An
 * empty map passes by reference through one add function per group of pictures, and a picture
 * comes into being when a caller invokes its painter with a Fonts, which the painters without
 * words ignore. The painters outlive the functions that add them, so whatever they need from those
 * functions is captured by value. Assigning a name twice would silently keep the later painter.
 */
#include "tools/assetgen/art/GamePictures.h"

#include "tools/assetgen/art/Backgrounds.h"
#include "tools/assetgen/art/Buttons.h"
#include "tools/assetgen/art/Dots.h"
#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/Lettering.h"
#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/PanelPictures.h"
#include "tools/assetgen/art/PropButtons.h"
#include "tools/assetgen/art/SettingsPictures.h"
#include "tools/assetgen/art/ShopPictures.h"

#include <string>

namespace {

// Each prop has one badge color, on its button and on its purchase panel picture alike.
namespace badge {
constexpr Color kOneColor = rgb(132, 76, 190);
constexpr Color kOneDot = rgb(40, 112, 214);
constexpr Color kStopTime = rgb(20, 146, 170);
constexpr Color kReshuffle = rgb(226, 104, 40);
constexpr Color kTwoColors = rgb(196, 62, 140);
constexpr Color kMoves = rgb(34, 150, 84);
} // namespace badge

// The file name family of a color style: "ic_dot_" for style 0, "ic_dot2_" to "ic_dot4_".
std::string dotFamily(int style) {
    return style == 0 ? "ic_dot_" : "ic_dot" + std::to_string(style + 1) + "_";
}

// Adds 45 entries: a dot and a connection for each of 4 styles × 5 types, then 5 rings.
void addDots(std::map<std::string, PicturePainter>& pictures) {
    for (int style = 0; style < 4; ++style) {
        for (int type = 0; type < 5; ++type) {
            // Names count from 1 while the drawing code counts from 0: style 1, type 0 becomes
            // "ic_dot2_1".
            const std::string stem = dotFamily(style) + std::to_string(type + 1);
            // Style and type are copied into the painter because it runs after the loops have
            // ended.
            pictures[stem + ".png"] = [=](Fonts&) { return drawDot(style, type); };
            pictures[stem + "_connection.png"] = [=](Fonts&) {
                return drawConnection(style, type);
            };
        }
    }
    // The ring drawing takes no style, so one set of five, named in style 0's family, is enough.
    for (int type = 0; type < 5; ++type) {
        pictures["ic_dot_" + std::to_string(type + 1) + "_selected.png"] = [=](Fonts&) {
            return drawSelectedRing(type);
        };
    }
}

// The prop icons, shared by the buttons and the purchase panel's pictures.
void oneColorIcon(Canvas& c, Vec2 at, float size, Color ink) {
    // Fixes the extra dot color so that the function fits IconPainter, which passes a single ink;
    // button and panel picture thus get the same accent.
    icons::oneColor(c, at, size, ink, dotColor(0, 1));
}
void oneDotIcon(Canvas& c, Vec2 at, float size, Color ink) {
    icons::oneDot(c, at, size, ink, dotColor(0, 4));
}
void twoColorsIcon(Canvas& c, Vec2 at, float size, Color ink) {
    icons::twoColors(c, at, size, ink, dotColor(0, 0), dotColor(0, 4));
}

void addRoundPictures(std::map<std::string, PicturePainter>& pictures) {
    pictures["ic_time.png"] = [](Fonts&) { return hudButton(icons::clock); };
    pictures["ic_move.png"] = [](Fonts&) { return hudButton(icons::chain); };
    pictures["ic_score.png"] = [](Fonts&) { return hudButton(icons::star); };
    pictures["ic_eliminate_one_color_dot.png"] = [](Fonts&) {
        return propButton(badge::kOneColor, oneColorIcon);
    };
    pictures["ic_eliminate_one_dot.png"] = [](Fonts&) {
        return propButton(badge::kOneDot, oneDotIcon);
    };
    pictures["ic_stop_time.png"] = [](Fonts&) {
        return propButton(badge::kStopTime, icons::clock);
    };
    pictures["ic_refresh.png"] = [](Fonts&) {
        return propButton(badge::kReshuffle, icons::reshuffle);
    };
    pictures["ic_refresh_to_two.png"] = [](Fonts&) {
        return propButton(badge::kTwoColors, twoColorsIcon);
    };
    pictures["ic_move_add.png"] = [](Fonts& fonts) {
        // The icon also needs the fonts, which IconPainter does not pass, so this inner function
        // borrows them by reference. It may be used only during this call, never stored as the
        // outer painters are.
        return propButton(badge::kMoves, [&](Canvas& c, Vec2 at, float size, Color ink) {
            icons::plusFive(c, fonts, at, size, ink);
        });
    };
    pictures["ic_buy_dots.png"] = [](Fonts&) { return buyDotsButton(); };
    // The pause panel's buttons stand 136 units apart (y = 616, 480, 343).
    pictures["ic_g_unpause.png"] = [](Fonts& fonts) {
        // At 104 high and 136 apart, neighbouring buttons keep about 32 units between them.
        return wordButton(fonts, 320, 104, ui::kGreen, "Resume", icons::play);
    };
    pictures["ic_g_restart.png"] = [](Fonts& fonts) {
        return wordButton(fonts, 320, 104, ui::kBlue, "Restart", icons::restart);
    };
    pictures["ic_g_exit_to_menu.png"] = [](Fonts& fonts) {
        return wordButton(fonts, 320, 104, ui::kPurple, "Menu", icons::home);
    };
}

void addEndPanelPictures(std::map<std::string, PicturePainter>& pictures) {
    pictures["ic_back.png"] = [](Fonts&) { return backButton(); };
    pictures["ic_final_score.png"] = [](Fonts& fonts) {
        return titlePicture(fonts, "Final Score");
    };
    pictures["ic_this_cound.png"] = [](Fonts& fonts) { return captionBox(fonts, "This round"); };
    pictures["ic_best_score.png"] = [](Fonts& fonts) { return captionBox(fonts, "Best"); };
    pictures["ic_score_bg.png"] = [](Fonts&) { return scoreListPanel(); };
    // Hanging from y = 160, the play-again button ends at 76.
    pictures["ic_play_gain.png"] = [](Fonts& fonts) {
        return wordButton(fonts, 300, 84, ui::kGreen, "Play again", icons::restart);
    };
    pictures["ic_global_score.png"] = [](Fonts& fonts) {
        return wordButton(fonts, 300, 80, ui::kBlue, "Global scores", icons::globe);
    };
}

void addPurchasePictures(std::map<std::string, PicturePainter>& pictures) {
    pictures["ic_time_stop_des.png"] = [](Fonts& fonts) {
        return propDescription(fonts, "Stop Time", "Adds 5 seconds to the clock,",
                               "once per round.", badge::kStopTime, icons::clock);
    };
    pictures["ic_expanders_des.png"] = [](Fonts& fonts) {
        return propDescription(fonts, "Expander", "Removes every dot of the", "color you tap.",
                               badge::kOneColor, oneColorIcon);
    };
    pictures["ic_shrink_des.png"] = [](Fonts& fonts) {
        return propDescription(fonts, "Shrinker", "Shrinks away the one dot", "you tap.",
                               badge::kOneDot, oneDotIcon);
    };
    pictures["ic_reshuffler_des.png"] = [](Fonts& fonts) {
        return propDescription(fonts, "Reshuffler", "Completely reshuffles the board,",
                               "up to 3 times per round.", badge::kReshuffle, icons::reshuffle);
    };
    pictures["ic_reshuffler_2_des.png"] = [](Fonts& fonts) {
        return propDescription(fonts, "Two-Color Reshuffler", "Reshuffles the board to two colors,",
                               "up to 3 times per round.", badge::kTwoColors, twoColorsIcon);
    };
    pictures["ic_move_adds_des.png"] = [](Fonts& fonts) {
        return propDescription(fonts, "Extra Moves", "Adds 5 moves to an arcade round,",
                               "once per round.", badge::kMoves,
                               [&](Canvas& c, Vec2 at, float size, Color ink) {
                                   icons::plusFive(c, fonts, at, size, ink);
                               });
    };
    pictures["ic_buy_dot_button.png"] = [](Fonts&) { return offerButton(); };
    // Centred at y = 160, below the buy button (y = 240, 80 high).
    pictures["ic_s_done.png"] = [](Fonts& fonts) {
        // With no icon given, the default empty painter applies and no room is set aside beside
        // the word.
        return wordButton(fonts, 220, 64, ui::kBlue, "Done");
    };
    // The not-enough-dots dialog's buttons are centred 160 units apart (x = 240 and 400).
    pictures["ic_get_more.png"] = [](Fonts& fonts) {
        // At 148 wide, 12 units stay free between the two buttons. The face is 142 × 53 after
        // margins and lip, so the word may be up to 126 wide (142 less 16) at a size of at most
        // 24.
        return wordButton(fonts, 148, 64, ui::kGreen, "Get more");
    };
    pictures["ic_cancel.png"] = [](Fonts& fonts) {
        return wordButton(fonts, 148, 64, ui::kGrey, "Cancel");
    };
    pictures["ic_dot_not_enough.png"] = [](Fonts& fonts) { return notEnoughDots(fonts); };
}

void addMenuPictures(std::map<std::string, PicturePainter>& pictures) {
    pictures["ic_game_background.png"] = [](Fonts&) { return gameBackground(); };
    // The one key here that does not end in .png. A JPEG holds no transparency, which suits a
    // picture that starts from the full-screen backdrop.
    pictures["ic_splash_bg.jpg"] = [](Fonts& fonts) { return splashPicture(fonts); };
    pictures["ic_title_logo.png"] = [](Fonts& fonts) { return titleLogo(fonts); };
    // The home menu's buttons stand about 100 units apart (y = 487, 383, 280, 180).
    pictures["ic_classic.png"] = [](Fonts& fonts) {
        return wordButton(fonts, 360, 88, ui::kBlue, "Classic", icons::clock);
    };
    pictures["ic_aracade.png"] = [](Fonts& fonts) {
        return wordButton(fonts, 360, 88, ui::kOrange, "Arcade", icons::chain);
    };
    pictures["ic_leaderboard.png"] = [](Fonts& fonts) {
        // The longest word of the four. The face is 354 × 77, and room for the icon (61.6) is kept
        // on both sides so that the word stays centred, leaving it 214 units; fittingSize has to
        // work within that.
        return wordButton(fonts, 360, 88, ui::kGreen, "Leaderboard", icons::trophy);
    };
    pictures["ic_settings.png"] = [](Fonts& fonts) {
        return wordButton(fonts, 360, 88, ui::kPurple, "Settings", icons::gear);
    };
}

void addSettingsPictures(std::map<std::string, PicturePainter>& pictures) {
    // Local to this function, so each painter that uses it holds its own copy.
    constexpr Color kHeadingInk = rgb(200, 208, 255);
    pictures["ic_setting_title.png"] = [](Fonts& fonts) { return titlePicture(fonts, "Settings"); };
    pictures["ic_s_your_nick_name.png"] = [kHeadingInk](Fonts& fonts) {
        return headingPicture(fonts, "Your nickname", 400, 40, 31, kHeadingInk);
    };
    pictures["ic_nickname_edit.png"] = [](Fonts&) { return nicknameFrame(); };
    pictures["ic_s_color_mode.png"] = [kHeadingInk](Fonts& fonts) {
        return headingPicture(fonts, "Color style", 400, 40, 31, kHeadingInk);
    };
    pictures["ic_s_selected.png"] = [](Fonts&) { return selectedMark(); };
    for (int style = 0; style < 4; ++style) {
        // Style 3, the one with color-blind marks, is therefore ic_s_color_mode_4.png.
        pictures["ic_s_color_mode_" + std::to_string(style + 1) + ".png"] = [=](Fonts&) {
            return colorModeButton(style);
        };
    }
    pictures["ic_s_sound.png"] = [kHeadingInk](Fonts& fonts) {
        return headingPicture(fonts, "Sound", 160, 36, 26, kHeadingInk);
    };
    pictures["ic_s_vibration.png"] = [kHeadingInk](Fonts& fonts) {
        return headingPicture(fonts, "Vibration", 200, 36, 26, kHeadingInk);
    };
    pictures["ic_s_toggle_button.png"] = [](Fonts& fonts) { return toggleButton(fonts); };
}

void addShopPictures(std::map<std::string, PicturePainter>& pictures) {
    pictures["shop_dialog_bg.png"] = [](Fonts& fonts) { return shopPanel(fonts); };
    // The shop's buy button is two separate files, told apart by the flag, unlike the buttons
    // above that stack both frames in one picture.
    pictures["buy.png"] = [](Fonts& fonts) { return shopBuyButton(fonts, false); };
    pictures["buy_down.png"] = [](Fonts& fonts) { return shopBuyButton(fonts, true); };
    pictures["shop_close.png"] = [](Fonts&) { return shopCloseButton(); };
}

} // namespace

std::map<std::string, PicturePainter> gamePictures() {
    std::map<std::string, PicturePainter> pictures;
    // The groups share no file name, so the order of these calls does not change the result.
    addDots(pictures);
    addMenuPictures(pictures);
    addRoundPictures(pictures);
    addEndPanelPictures(pictures);
    addPurchasePictures(pictures);
    addSettingsPictures(pictures);
    addShopPictures(pictures);
    return pictures;
}
