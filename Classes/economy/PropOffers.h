#pragma once

// What the purchase panel sells for each prop kind: the picture that describes the prop, the
// offer on the buy button and its price in dots. The play screen credits the props bought.
namespace PropOffers {

struct PropOffer {
    const char* picture;
    const char* text;
    int price;
};

// Whether the kind is one of the six props, which the panel sells.
bool isOnSale(int kind);
// The kind's offer; any other kind shows the stop-time offer (and is not sold).
const PropOffer& offerFor(int kind);

} // namespace PropOffers
