#include "Classes/economy/AwardedDots.h"

#include "Classes/services/HostMethodTable.h"
#include "Classes/services/HostMethods.h"

#include <algorithm>

namespace AwardedDots {

namespace {
// The answer last collected from a host that cannot forget its awards.
int collectedAnswer = 0;
} // namespace

Award fetch() {
    // A negative answer awards nothing.
    const int answer =
        std::max(0, HostMethods::instance().call(HostMethodTable::kGetAwardDots).value_or(0));
    // A smaller answer means the host dropped its awards by itself: count from there.
    if (answer < collectedAnswer)
        collectedAnswer = answer;
    return {answer, answer - collectedAnswer};
}

void markCollected(const Award& award) {
    collectedAnswer =
        HostMethods::instance().call(HostMethodTable::kResetAwardDots) ? 0 : award.answer;
}

void forget() {
    collectedAnswer = 0;
}

} // namespace AwardedDots
