/*
 * Answers the game's host calls in the browser. The constructor fills the shared HostMethods table
 * with closures: some call back into this object, others act on the page directly or do nothing.
 * Scores and the award day live as text in the browser's storage and are read again at each call,
 * so no copy here can go stale. The destructor empties the table because several closures hold a
 * raw `this`.
 */
#include "host/web/WebHostMethods.h"

#include "Classes/services/DatabaseFile.h"
#include "Classes/services/HostMethodTable.h"
#include "Classes/services/HostMethods.h"
#include "engine/backends/web/BrowserStorage.h"
#include "engine/base/Log.h"
#include "host/desktop/HostMethodParts.h"
#include "host/web/WebPage.h"

#include <cstdlib>

namespace {
constexpr const char* kAwardDayKey = "hue-chain.award-day";

// Mode 1 is kept under `hue-chain.best.1`; changing the pattern would orphan scores already
// stored.
std::string bestScoreKey(int mode) {
    return "hue-chain.best." + std::to_string(mode);
}

// A missing value arrives as empty text, which atoi() turns into 0, so a mode without a score has
// a best of 0.
int bestScore(int mode) {
    return std::atoi(web_page::storedValue(bestScoreKey(mode)).c_str());
}

// Today on the player's calendar, "YYYY-MM-DD".
using host_method_parts::doing;
using host_method_parts::nothing;
using host_method_parts::today;
} // namespace

WebHostMethods::WebHostMethods(std::string starterDatabase)
    : starterDatabase_(std::move(starterDatabase)) {
    namespace table = HostMethodTable;
    HostMethods& methods = HostMethods::instance();
    methods.define(table::kSubmitScore, [this](std::span<const int> args) {
        // A call with any other number of arguments stores nothing but still answers 0; the check
        // keeps both reads inside the span.
        if (args.size() == 2)
            submitScore(args[0], args[1]);
        return 0;
    });
    methods.define(table::kShowAdAtBottom, nothing());
    methods.define(table::kShowInterstitial, nothing());
    methods.define(table::kDismissAds, nothing());
    methods.define(table::kShowGameSceneAds, nothing());
    methods.define(table::kGetAwardDots, [this](std::span<const int>) { return getAwardDots(); });
    // The date is taken when the method is called, not when it is registered, so a page left open
    // past midnight stores the new day.
    methods.define(table::kResetAwardDots,
                   doing([] { web_page::storeValue(kAwardDayKey, today()); }));
    methods.define(table::kRate, nothing());
    methods.define(table::kShowLeaderboard, doing([this] { showLeaderboard(); }));
    methods.define(table::kShowApplist, nothing());
    methods.define(table::kCopySqlite, doing([this] { copySqlite(); }));
    methods.define(table::kVibrate, doing([] { web_page::vibrate(); }));
}

WebHostMethods::~WebHostMethods() {
    for (const HostMethodId& id : HostMethodTable::kAll)
        HostMethods::instance().undefine(id);
}

void WebHostMethods::copySqlite() const {
    const std::string target = DatabaseFile::pathFor(DatabaseFile::kFileName);
    if (!DatabaseFile::placeStarterIfAbsent(starterDatabase_, target)) {
        engine::log("host: no database at %s (starter %s)", target.c_str(),
                    starterDatabase_.c_str());
        return;
    }
    engine::backends::browser_storage::save();
}

void WebHostMethods::submitScore(int mode, int score) const {
    if (score > bestScore(mode))
        web_page::storeValue(bestScoreKey(mode), std::to_string(score));
}

void WebHostMethods::showLeaderboard() const {
    web_page::showBestScores(bestScore(0), bestScore(1));
}

// Only reads: the day is stored by kResetAwardDots, so asking again before that gives the same
// answer. With no day stored, the comparison fails and the full 100 dots are due.
int WebHostMethods::getAwardDots() const {
    return web_page::storedValue(kAwardDayKey) == today() ? 0 : kDailyDots;
}
