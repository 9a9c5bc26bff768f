#pragma once

#include "Classes/services/HostMethodTable.h"

#include <string>
#include <vector>

namespace testing_support {

// A host shell for tests: it serves every method of the host table and records each call in
// order, as "submitScore(0,120)" or "showAdAtBottom()". "getAwardDots" answers what it is told
// until "resetAwardDots"; "copySqlite" places the build's starter database where the game looks
// for it. The registry is emptied when it goes, so each test starts with no host.
class FakeHostMethods {
public:
    FakeHostMethods();
    ~FakeHostMethods();
    FakeHostMethods(const FakeHostMethods&) = delete;
    FakeHostMethods& operator=(const FakeHostMethods&) = delete;

    // Serves every method again (the state after construction).
    void defineAll();
    // A host without this method, or without any.
    void remove(const HostMethodId& id);
    void removeAll();

    const std::vector<std::string>& calls() const { return calls_; }
    // How many calls the method received.
    int count(const std::string& method) const;
    void clearCalls() { calls_.clear(); }

    // What "getAwardDots" answers until the next "resetAwardDots".
    void setAwardDots(int dots) { awardDots_ = dots; }

private:
    void record(const HostMethodId& id, const std::vector<int>& args);

    std::vector<std::string> calls_;
    int awardDots_ = 0;
};

} // namespace testing_support
