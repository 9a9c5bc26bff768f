#pragma once

#include "tests/game/round/RoundFixture.h"

#include <string>

class BuyDotLayer;
class KdTiledButton;

namespace engine {
class Label;
}

namespace round_testing {

// Where the prop buttons and their count labels stand along the bottom of the play screen.
struct PropSpot {
    const char* name;
    float buttonX;
    float labelX;
    // The dot_info column of the prop's count.
    const char* column;
};
inline constexpr float kPropRowY = 45;
inline const PropSpot kEliminateOneColorSpot{"eliminate one colour", 569, 606,
                                             "eliminate_one_color_prop_count"};
inline const PropSpot kEliminateOneDotSpot{"eliminate one dot", 445, 478, "eliminate_one_dot_prop"};
inline const PropSpot kStopTimeSpot{"stop time", 320, 350, "stop_time_prop_count"};
inline const PropSpot kMoveAddSpot{"move add", 320, 350, "move_count_adds_prop_count"};
inline const PropSpot kRefreshSpot{"refresh", 196, 222, "refresh_prop_count"};
inline const PropSpot kBuyDotsSpot{"buy dots", 72, 94, "dot_count"};

// The button of the play screen at (x, 45); null when there is none.
KdTiledButton* propButton(const RoundFixture& f, float x);
// The label of the play screen at (x, 45); null when there is none.
engine::Label* propLabel(const RoundFixture& f, float x);
std::string propLabelText(const RoundFixture& f, const PropSpot& spot);
// The prop's button tapped.
void tapProp(RoundFixture& f, const PropSpot& spot);
// A dot_info column as the file holds it; -1 when it cannot be read.
int storedCount(const std::string& column);
// dot_info changed on disk by `sql`, then a new play screen of `mode` on the stage, which reads
// its counts from there; its board is of one colour.
void reopen(RoundFixture& f, int mode, const std::string& sql);

// The open purchase panel (tag 10); null when none is open.
BuyDotLayer* purchasePanel(const RoundFixture& f);
// The panel's buy or done button tapped where it stands on the screen.
void tapBuy(RoundFixture& f);
void tapDone(RoundFixture& f);
// The tip line's text while it is shown, "" while hidden.
std::string tipText(const RoundFixture& f);

} // namespace round_testing
