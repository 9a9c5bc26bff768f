/*
 * Fills the shared HostMethods registry with callbacks that reach the score records, the award
 * day, the haptics, the starter database and the leaderboard. Several callbacks capture this
 * object, so the destructor takes the registrations back before the members they use are
 * destroyed.
 */
#include "host/desktop/DesktopHostMethods.h"

#include "Classes/services/DatabaseFile.h"
#include "Classes/services/HostMethodTable.h"
#include "Classes/services/HostMethods.h"
#include "engine/base/Log.h"
#include "host/desktop/HostMethodParts.h"

#include <cstdio>

namespace {
constexpr const char* kRecordsFile = "host_records.xml";

using host_method_parts::doing;
using host_method_parts::nothing;
using host_method_parts::today;
} // namespace

// settings_ is declared before records_, so it already holds the moved value when records_ takes
// dataDir from it. The file name is simply appended, so dataDir has to end in its own separator.
DesktopHostMethods::DesktopHostMethods(Settings settings)
    : settings_(std::move(settings)), records_(settings_.dataDir + kRecordsFile) {
    namespace table = HostMethodTable;
    HostMethods& methods = HostMethods::instance();
    methods.define(table::kSubmitScore, [this](std::span<const int> args) {
        // Any other number of arguments records nothing; the answer is 0 either way.
        if (args.size() == 2)
            records_.submitScore(args[0], args[1]);
        return 0;
    });
    methods.define(table::kShowAdAtBottom, nothing());
    methods.define(table::kShowInterstitial, nothing());
    methods.define(table::kDismissAds, nothing());
    methods.define(table::kShowGameSceneAds, nothing());
    methods.define(table::kGetAwardDots, [this](std::span<const int>) { return getAwardDots(); });
    // Storing today as the award day makes getAwardDots answer 0 until the day changes; before
    // that it answers kDailyDots.
    methods.define(table::kResetAwardDots, doing([this] { records_.setAwardDay(today()); }));
    methods.define(table::kRate, nothing());
    methods.define(table::kShowLeaderboard, doing([this] { showLeaderboard(); }));
    methods.define(table::kShowApplist, nothing());
    methods.define(table::kCopySqlite, doing([this] { copySqlite(); }));
    methods.define(table::kVibrate, doing([this] { haptics_.rumble(); }));
}

DesktopHostMethods::~DesktopHostMethods() {
    for (const HostMethodId& id : HostMethodTable::kAll)
        HostMethods::instance().undefine(id);
}

void DesktopHostMethods::copySqlite() {
    const std::string target = DatabaseFile::pathFor(DatabaseFile::kFileName);
    if (!DatabaseFile::placeStarterIfAbsent(settings_.starterDatabase, target))
        engine::log("host: no database at %s (starter %s)", target.c_str(),
                    settings_.starterDatabase.c_str());
}

int DesktopHostMethods::getAwardDots() const {
    return records_.awardDay() == today() ? 0 : kDailyDots;
}

std::string DesktopHostMethods::leaderboardText() const {
    char text[128];
    // Two ints of at most 11 characters each bring the text to 53 characters at most, so the
    // buffer never cuts it.
    std::snprintf(text, sizeof text, "Best scores\n\nClassic: %d\nArcade: %d",
                  records_.bestScore(0), records_.bestScore(1));
    return text;
}

void DesktopHostMethods::showLeaderboard() {
    const std::string text = leaderboardText();
    // The log line serves two cases: dialogs are switched off, or SDL could not show the box and
    // returned nonzero.
    if (!settings_.dialogs || SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Leaderboard",
                                                       text.c_str(), settings_.window) != 0)
        engine::log("host: leaderboard: classic %d, arcade %d", records_.bestScore(0),
                    records_.bestScore(1));
}
