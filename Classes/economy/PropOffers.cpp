/*
 * Maps a prop kind to its picture, offer text and price through a fixed table whose row order must
 * follow the PropKind numbers.
 */
#include "Classes/economy/PropOffers.h"

#include "Classes/board/PropKind.h"

#include <array>

namespace PropOffers {

namespace {

// By prop kind; the text and the price of each row agree.
constexpr std::array<PropOffer, 6> kOffers{{
    {"ic_expanders_des.png", "5 for 5,000 dots", 5000},
    {"ic_shrink_des.png", "5 for 500 dots", 500},
    {"ic_time_stop_des.png", "5 for 1,000 dots", 1000},
    {"ic_reshuffler_des.png", "5 for 5,000 dots", 5000},
    {"ic_refresh_to_two.png", "1 for 1,000 dots", 1000},
    {"ic_move_adds_des.png", "5 for 1,000 dots", 1000},
}};

constexpr PropOffer kUnknownKindOffer{"ic_time_stop_des.png", "5 for 1,000 dots", 1000};

// Checking the first and last rows catches a missing row too: the array would fill its end with
// zeros, and the last price would be 0.
static_assert(kOffers[PropKind::kEliminateOneColor].price == 5000);
static_assert(kOffers[PropKind::kMoveAdd].price == 1000);

} // namespace

bool isOnSale(int kind) {
    // The lower bound matters as well, since -1 cast to std::size_t would index far outside the
    // table.
    return kind >= 0 && kind < int(kOffers.size());
}

const PropOffer& offerFor(int kind) {
    return isOnSale(kind) ? kOffers[std::size_t(kind)] : kUnknownKindOffer;
}

} // namespace PropOffers
