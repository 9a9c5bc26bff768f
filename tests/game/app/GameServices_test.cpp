/*
 * Changes three pieces of shared state, the open database, the source of dot colours and the host
 * method table, then checks that one reset undoes them all.
 */
#include "Classes/app/GameServices.h"

#include "Classes/board/DotRandom.h"
#include "Classes/services/DBUtil.h"
#include "Classes/services/HostMethodTable.h"
#include "Classes/services/HostMethods.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

TEST(GameServices, AResetLeavesNothingOfTheRunForTheNext) {
    testing_support::GameHarness harness;
    DBUtil::sqliteFullPath = harness.rootDir() + "/scores.db";
    DBUtil::openSqlite();
    // Opened twice, so the reset is tested with more than one open outstanding.
    DBUtil::openSqlite();
    ASSERT_NE(DBUtil::pDB, nullptr);
    int scripted = 0;
    DotRandom::setSource([&scripted] {
        ++scripted;
        return 0L;
    });
    ASSERT_TRUE(HostMethods::instance().call(HostMethodTable::kGetAwardDots).has_value());

    resetGameServices();

    EXPECT_EQ(DBUtil::pDB, nullptr) << "closed however many opens were left";
    // Had the scripted source survived, this draw would raise its counter to 1.
    DotRandom::next();
    EXPECT_EQ(scripted, 0) << "new dots take their colours from lrand48 again";
    EXPECT_FALSE(HostMethods::instance().call(HostMethodTable::kGetAwardDots).has_value());
}
