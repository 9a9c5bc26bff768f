#pragma once

#include "Classes/economy/BuyDotLayer.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogCapture.h"

#include <string>
#include <vector>

class DotNotEnoughDialogLayer;

namespace economy_testing {

// Where the panel's buttons stand once it has slid in.
inline const engine::Point kBuyButton{320, 240};
inline const engine::Point kDoneButton{320, 160};
// Where the dialog's buttons stand, and a spot on none of them.
inline const engine::Point kGetMoreButton{240, 395};
inline const engine::Point kCancelButton{400, 395};
inline const engine::Point kNowhere{560, 880};

// The play screen's part around the purchase panel: it opens a panel for a kind as the play
// screen does (tag 10, placed at (960, 0), replacing an open one) and, told of a purchase, credits
// the props as a count setter must: the stored count plus the pack. It notes every report.
class PlayScreenStandIn : public engine::Layer {
public:
    static constexpr int kPanelTag = 10;

    static PlayScreenStandIn* create();

    void showBuyDotLayer(int kind);
    void buyPropSuccesfullyCallback(int kind);

    std::vector<int> reports;

private:
    PlayScreenStandIn() = default;
};

// A bare scene holding the stand-in, on the play screen's open database connection (the starter
// database, placed by the fake host's "copySqlite").
class EconomyStage {
public:
    explicit EconomyStage(testing_support::GameHarness::Options options = {});
    ~EconomyStage();
    EconomyStage(const EconomyStage&) = delete;
    EconomyStage& operator=(const EconomyStage&) = delete;

    // Opens the panel for the kind and lets it slide into place.
    BuyDotLayer* open(int kind);
    BuyDotLayer* panel() const;
    DotNotEnoughDialogLayer* dialog() const;
    // What the balance label shows; "" without a panel.
    std::string balanceText() const;

    // The dot_info row on disk, read on a connection of its own.
    void setStoredBalance(int dots);
    int storedBalance() const;
    int storedCount(int kind) const;
    std::string databasePath() const;

    testing_support::GameHarness harness;
    testing_support::LogCapture log;
    PlayScreenStandIn* playScreen = nullptr;
};

// The balance label's text for a balance.
std::string balanceLine(int dots);
// The dot_info column of each prop kind.
const char* countColumn(int kind);
// How many props a pack of the kind holds.
int packSize(int kind);

} // namespace economy_testing
