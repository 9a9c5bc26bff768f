/*
 * Stands in for the host by filling the shared HostMethods registry with handlers that log into
 * calls_. Most handlers answer 0; the award dots and the starter database get behaviour of their
 * own. The handlers hold a pointer to this object, so the destructor empties the registry before
 * the object goes.
 */
#include "tests/support/FakeHostMethods.h"

#include "Classes/services/DatabaseFile.h"
#include "Classes/services/HostMethods.h"

#include <cstring>

namespace testing_support {

FakeHostMethods::FakeHostMethods() {
    defineAll();
}

FakeHostMethods::~FakeHostMethods() {
    HostMethods::instance().clear();
}

void FakeHostMethods::defineAll() {
    HostMethods& registry = HostMethods::instance();
    registry.clear();
    // The plain recorders come first, so that the three special handlers defined below take their
    // places. calls_ and awardDots_ are left as they are.
    for (const HostMethodId& id : HostMethodTable::kAll)
        registry.define(id, [this, id](std::span<const int> args) {
            record(id, std::vector<int>(args.begin(), args.end()));
            return 0;
        });
    registry.define(HostMethodTable::kGetAwardDots, [this](std::span<const int>) {
        record(HostMethodTable::kGetAwardDots, {});
        return awardDots_;
    });
    registry.define(HostMethodTable::kResetAwardDots, [this](std::span<const int>) {
        record(HostMethodTable::kResetAwardDots, {});
        awardDots_ = 0;
        return 0;
    });
    registry.define(HostMethodTable::kCopySqlite, [this](std::span<const int>) {
        record(HostMethodTable::kCopySqlite, {});
        DatabaseFile::placeStarterIfAbsent(HUE_STARTER_DATABASE,
                                           DatabaseFile::pathFor(DatabaseFile::kFileName));
        return 0;
    });
}

void FakeHostMethods::remove(const HostMethodId& id) {
    HostMethods::instance().undefine(id);
}

void FakeHostMethods::removeAll() {
    HostMethods::instance().clear();
}

// Compares the whole name before the '(': "submitScore(0,120)" counts for "submitScore" but not
// for "submit".
int FakeHostMethods::count(const std::string& method) const {
    int n = 0;
    for (const std::string& call : calls_)
        if (call.compare(0, call.find('('), method) == 0)
            ++n;
    return n;
}

void FakeHostMethods::record(const HostMethodId& id, const std::vector<int>& args) {
    std::string call = std::string(id.method) + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0)
            call += ',';
        call += std::to_string(args[i]);
    }
    call += ')';
    calls_.push_back(call);
}

} // namespace testing_support
