/*
 * Keeps a second set of books beside the game's own: a balance and a count for each prop, moved by
 * awards, purchases, finished rounds and falling labels, then held against the labels and the
 * database. Awards and purchases are booked as they are made, while settle works out the rest from
 * the screen. It has to run after each gesture, because it judges by what changed since its last
 * call: the collection count, the play screen and its labels.
 */
#include "bench/soak/Ledger.h"

#include "Classes/board/PropKind.h"
#include "Classes/economy/BuyDotLayer.h"
#include "Classes/economy/PropOffers.h"
#include "Classes/round/GameOverLayer.h"
#include "Classes/round/GameScene.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tests/support/GameHarness.h"
#include "tests/support/SqliteFile.h"

#include <cstdlib>
#include <sstream>
#include <utility>
#include <vector>

namespace soak {

namespace {

// Units of a prop that one purchase adds; the two-colour refresh comes singly.
constexpr int kPack = 5;
constexpr int kRefreshToTwoColorsPack = 1;

// The columns of dot_info by prop kind.
constexpr std::array<const char*, Ledger::kKinds> kColumns{"eliminate_one_color_prop_count",
                                                           "eliminate_one_dot_prop",
                                                           "stop_time_prop_count",
                                                           "refresh_prop_count",
                                                           "refresh_to_two_color_prop_count",
                                                           "move_count_adds_prop_count"};

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The count label of the play screen standing at (x, 45); null when there is none.
engine::Label* countLabelAt(GameScene* game, float x) {
    for (engine::Node* child : game->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child);
            label && label->getPosition().x == x && label->getPosition().y == 45)
            return label;
    return nullptr;
}

// Fills row with dot_count first and then the kinds in kColumns order, so the count of a kind
// stands at index kind + 1. Returns "" on success; with no row or several it returns the fault and
// leaves row as it was.
std::string readRow(const std::string& path, std::vector<std::string>& row) {
    std::string sql = "select dot_count";
    for (const char* column : kColumns)
        sql += std::string(",") + column;
    const std::vector<std::vector<std::string>> rows =
        testing_support::SqliteFile(path).query(sql + " from dot_info");
    if (rows.size() != 1)
        return "dot_info has " + std::to_string(rows.size()) + " rows";
    row = rows[0];
    return "";
}

} // namespace

// Compares the end of each sprite's texture key with the pictures of the offers, so whatever
// precedes the picture's name in the key does not matter. The first match wins.
int panelKind(const BuyDotLayer* panel) {
    for (engine::Node* child : panel->getChildren()) {
        const auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (!sprite || !sprite->getTexture())
            continue;
        for (int kind = 0; kind < Ledger::kKinds; ++kind)
            if (endsWith(sprite->getTexture()->getKey(), PropOffers::offerFor(kind).picture))
                return kind;
    }
    return -1;
}

Ledger::Ledger(std::string databasePath) : databasePath_(std::move(databasePath)) {
    std::vector<std::string> row;
    // Without exactly one row the counts stay at 0; settle reads the row again later and reports
    // the fault then.
    if (!readRow(databasePath_, row).empty())
        return;
    balance_ = std::atoi(row[0].c_str());
    for (int kind = 0; kind < kKinds; ++kind)
        props_[std::size_t(kind)] = std::atoi(row[std::size_t(kind) + 1].c_str());
}

void Ledger::award(testing_support::GameHarness& harness, int dots) {
    pendingAward_ += dots;
    // The host is given the running total, not the increment: 100 dots and then 50 more, both
    // uncollected, set it to 150.
    harness.hostMethods().setAwardDots(pendingAward_);
}

void Ledger::boughtOnPanel(const BuyDotLayer* panel) {
    const int kind = panelKind(panel);
    if (kind < 0)
        return;
    const int price = PropOffers::offerFor(kind).price;
    // A pack the balance cannot cover is not booked. Awards still pending do not count towards the
    // price.
    if (balance_ < price)
        return;
    balance_ -= price;
    ++purchases_;
    props_[std::size_t(kind)] +=
        kind == PropKind::kRefreshToTwoColors ? kRefreshToTwoColorsPack : kPack;
    // Forgets the label last seen: a negative value keeps settle from taking the label's next
    // change for a spent prop.
    shown_[std::size_t(kind)] = -2;
}

// The two-colour refresh is not among these labels, so its count stays −1 and is checked against
// the database alone. The place at x 350 is shared by two kinds, and the mode decides which one
// its number belongs to.
std::array<int, Ledger::kKinds> Ledger::shownCounts(GameScene* game) {
    std::array<int, kKinds> counts;
    counts.fill(-1);
    if (!game)
        return counts;
    const bool arcade = game->getMode() == GameMode::kArcade;
    const std::array<std::pair<int, float>, 4> labels{{
        {PropKind::kRefresh, 222},
        {arcade ? PropKind::kMoveAdd : PropKind::kStopTime, 350},
        {PropKind::kEliminateOneDot, 478},
        {PropKind::kEliminateOneColor, 606},
    }};
    for (const auto& [kind, x] : labels)
        if (const engine::Label* label = countLabelAt(game, x))
            counts[std::size_t(kind)] = std::atoi(label->getString().c_str());
    return counts;
}

std::string Ledger::settle(testing_support::GameHarness& harness, GameScene* game) {
    const int collections = harness.hostMethods().count("resetAwardDots");
    // A changed number of resets means the host's dots were taken, so the whole pending sum moves
    // into the balance.
    if (collections != collections_) {
        collections_ = collections;
        balance_ += pendingAward_;
        pendingAward_ = 0;
    }

    if (game != game_.get())
        credited_ = false;
    const bool over = game && harness.find<GameOverLayer>(game);
    // The layer can stay up over several gestures, so the score is added at the first sighting
    // only. Once the layer is gone credited_ falls back to false, and a later end on the same
    // screen counts again.
    if (over && !credited_) {
        balance_ += game->getScore();
        ++roundsEnded_;
    }
    credited_ = over;

    const std::array<int, kKinds> shown = shownCounts(game);
    std::ostringstream faults;
    for (std::size_t kind = 0; kind < shown.size(); ++kind) {
        if (shown[kind] < 0)
            continue;
        // One prop spent per gesture at most, and only as its label counts down by one.
        if (game == game_.get() && shown_[kind] >= 0 && shown[kind] == shown_[kind] - 1)
            --props_[kind];
        // With 5 remembered and 4 shown, a ledger count of 5 has just become 4 and agrees; with 3
        // shown it would still be 5 and be reported.
        if (shown[kind] != props_[kind])
            faults << "the label of prop " << kind << " shows " << shown[kind] << ", the ledger "
                   << props_[kind] << "; ";
    }
    // Stored last, since the steps above need the earlier values. The reference held here also
    // keeps a new screen from taking the old one's address and passing for the same round.
    game_ = game;
    shown_ = shown;
    return faults.str() + compareWithDatabase();
}

std::string Ledger::compareWithDatabase() const {
    std::vector<std::string> row;
    if (std::string fault = readRow(databasePath_, row); !fault.empty())
        return fault;
    std::ostringstream faults;
    // Compared as text, so a stored value that is not a plain whole number shows up as a
    // difference too.
    if (row[0] != std::to_string(balance_))
        faults << "dot_count is " << row[0] << ", the ledger " << balance_ << "; ";
    for (std::size_t kind = 0; kind < props_.size(); ++kind)
        if (row[kind + 1] != std::to_string(props_[kind]))
            faults << kColumns[kind] << " is " << row[kind + 1] << ", the ledger " << props_[kind]
                   << "; ";
    return faults.str();
}

std::string Ledger::describe() const {
    std::ostringstream text;
    text << "ledger: balance " << balance_ << ", props";
    for (int count : props_)
        text << ' ' << count;
    text << ", award pending " << pendingAward_;
    return text.str();
}

} // namespace soak
