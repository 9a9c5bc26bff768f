// Pictures of the purchase panel for each prop kind and with a balance it cannot read, the
// not-enough-dots dialog over it and the shop, drawn by the software renderer into the build tree's
// screenshots/ folder for people to look at.
#include "Classes/economy/ShopDialog.h"
#include "engine/backends/headless/OffscreenRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/game/economy/EconomyStage.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

using namespace economy_testing;
using testing_support::GameHarness;

namespace {

const GameHarness::Options kOffscreen{640, 960, true};

TEST(EconomyPictures, ThePanelForEachKindTheDialogAndTheShop) {
    for (int kind = 0; kind < 6; ++kind) {
        EconomyStage stage(kOffscreen);
        stage.open(kind);
        const std::string path =
            GameHarness::screenshotPath("buy_dot_layer_kind_" + std::to_string(kind) + ".png");
        ASSERT_TRUE(stage.harness.capturePng(path)) << path;
    }
    {
        EconomyStage stage(kOffscreen);
        stage.setStoredBalance(100);
        stage.open(0);
        stage.harness.tap(kBuyButton);
        ASSERT_TRUE(stage.harness.capturePng(GameHarness::screenshotPath("dot_not_enough.png")));
    }
    {
        // Another writer holds the file as the panel opens: the balance shows as unknown.
        EconomyStage stage(kOffscreen);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(stage.databasePath().c_str(), &other), SQLITE_OK);
        sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        stage.open(1);
        const bool captured =
            stage.harness.capturePng(GameHarness::screenshotPath("buy_dot_layer_unread.png"));
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        ASSERT_TRUE(captured);
    }
    GameHarness harness(kOffscreen);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(ShopDialog::create(true));
    harness.run(scene);
    ASSERT_TRUE(harness.capturePng(GameHarness::screenshotPath("shop_dialog.png")));
}

} // namespace
