#pragma once

#include "Classes/round/GameScene.h"
#include "engine/base/Ref.h"

#include <array>
#include <string>

class BuyDotLayer;

namespace testing_support {
class GameHarness;
}

// What the player has earned and spent, kept from what the screens show and do, and compared
// with the dot_info row of the database read on a connection of its own.
namespace soak {

class Ledger {
public:
    static constexpr int kKinds = 6;

    // Starts from what the database holds once the splash has placed it.
    explicit Ledger(std::string databasePath);

    // The host now awards `dots` more, collected the next time the purchase panel looks.
    void award(testing_support::GameHarness& harness, int dots);
    // The buy button of the panel at rest has just been tapped: a pack bought if affordable.
    void boughtOnPanel(const BuyDotLayer* panel);
    // After a gesture: collected awards, a round's end credited, props spent as the play
    // screen's labels show. Then "" when the database, the labels and the ledger agree, else
    // what differs.
    std::string settle(testing_support::GameHarness& harness, GameScene* game);

    int balance() const { return balance_; }
    // What the ledger has seen: rounds ended and credited, packs bought, awards collected.
    int roundsEnded() const { return roundsEnded_; }
    int purchases() const { return purchases_; }
    int collections() const { return collections_; }
    std::string describe() const;

private:
    // The counts as the play screen's labels show them; −1 for a kind without a label.
    static std::array<int, kKinds> shownCounts(GameScene* game);
    std::string compareWithDatabase() const;

    std::string databasePath_;
    int balance_ = 0;
    std::array<int, kKinds> props_{};
    int pendingAward_ = 0;
    int collections_ = 0;
    int roundsEnded_ = 0;
    int purchases_ = 0;
    // The play screen of the last gesture, its labels then, and whether its ended round has
    // been credited.
    engine::RefPtr<GameScene> game_;
    std::array<int, kKinds> shown_{};
    bool credited_ = false;
};

// The kind a purchase panel sells, from the picture it describes it with; −1 when unknown.
int panelKind(const BuyDotLayer* panel);

} // namespace soak
