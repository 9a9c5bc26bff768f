/*
 * Checks the shop dialog: its layout, the sound and log line of its sale items, its close item,
 * and its hold over touches. ShopStage puts the dialog in a scene with two touch probes that write
 * to a shared journal. An empty journal after a tap means the shop kept the touch, and an entry
 * means that it got past. The tests tap menu items at centres worked out from the live nodes, and
 * rely on the order in which the harness finds those items.
 */
#include "Classes/economy/ShopDialog.h"

#include "engine/resources/FileUtils.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Probes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The shop on a bare scene; under it a button-priority delegate registered after it and a
// board-priority one, both noting whatever reaches them.
struct ShopStage {
    // The shop joins the scene before the probes, so the probe at -128 stands behind it among
    // delegates of equal priority. The scene is run last, once everything is in place.
    ShopStage() {
        engine::Scene* scene = engine::Scene::create();
        shop = ShopDialog::create(true);
        scene->addChild(shop);
        auto* button = testing_support::TouchProbe::create("button", &journal, true);
        button->setTouchPriority(-128);
        button->setTouchEnabled(true);
        scene->addChild(button);
        auto* board = testing_support::TouchProbe::create("board", &journal, true);
        board->setTouchPriority(-123);
        board->setTouchEnabled(true);
        scene->addChild(board);
        harness.run(scene);
    }

    std::vector<engine::MenuItem*> items() const {
        std::vector<engine::MenuItem*> found = harness.findAll<engine::MenuItem>();
        return found;
    }
    // The centre of an item on the screen.
    engine::Point centreOf(const engine::MenuItem* item) const {
        // The box is in the parent's space, so it is the parent that converts the point. An item
        // at (28, 30) with its anchor at (0, 0) has its centre at 28 plus half its width and 30
        // plus half its height, before conversion.
        const engine::Rect box = item->boundingBox();
        return item->getParent()->convertToWorldSpace(
            {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
    }
    bool isOpen() const { return harness.find<ShopDialog>() != nullptr; }

    testing_support::GameHarness harness;
    testing_support::LogCapture log;
    ShopDialog* shop = nullptr;
    std::vector<std::string> journal;
};

std::string clickPath() {
    return engine::FileUtils::instance().fullPathForFilename("audio/ic_button.mp3");
}

TEST(ShopDialog, APanelWithThreeSaleItemsAndACloseItemOverADimmer) {
    ShopStage s;
    const std::vector<engine::Node*>& children = s.shop->getChildren();
    ASSERT_EQ(children.size(), 2u);
    auto* dimmer = dynamic_cast<engine::ColorLayer*>(children[0]);
    ASSERT_NE(dimmer, nullptr);
    // The negative order keeps the dimmer behind the panel, which is why it is child 0 above.
    EXPECT_EQ(dimmer->getZOrder(), -100);
    EXPECT_EQ(dimmer->getOpacity(), 128);
    EXPECT_EQ(dimmer->getContentSize(), engine::Size(640, 960));
    EXPECT_EQ(dimmer->getPosition(), engine::Point(0, 0));
    auto* panel = dynamic_cast<engine::Sprite*>(children[1]);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTag(), ShopDialog::kPanelTag);
    EXPECT_EQ(panel->getPosition(), engine::Point(320, 480));
    auto* menu = s.harness.find<engine::Menu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getParent(), panel);
    EXPECT_EQ(menu->getPosition(), engine::Point(0, 0));
    const std::vector<engine::MenuItem*> items = s.items();
    // The other tests depend on this order: indexes 0 to 2 are the sale items and index 3 is the
    // close item.
    ASSERT_EQ(items.size(), 4u);
    const engine::Point places[] = {{28, 30}, {158, 30}, {282, 30}, {360, 280}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(items[i]->getPosition(), places[i]);
        EXPECT_EQ(items[i]->getAnchorPoint(), engine::Point(0, 0));
    }
}

TEST(ShopDialog, EachSaleItemClicksAndLogsItsName) {
    for (int sale = 0; sale < 3; ++sale) {
        SCOPED_TRACE("sale item " + std::to_string(sale + 1));
        // A new stage for each item keeps the sounds, log lines and journal of one tap out of the
        // next check.
        ShopStage s;
        s.harness.tap(s.centreOf(s.items()[std::size_t(sale)]));
        EXPECT_EQ(s.harness.playedEffects(), std::vector<std::string>{clickPath()});
        // The names count from 1 while the index counts from 0, so sale 0 must log
        // coinSaleBtn1Clicked. The spaces are part of the text that is matched.
        const std::string line =
            "HueChain: ShopDialog      [coinSaleBtn" + std::to_string(sale + 1) + "Clicked] ";
        EXPECT_EQ(s.log.count(line), 1) << line;
        // A sale item leaves the shop open; closing it is left to the fourth item.
        EXPECT_TRUE(s.isOpen());
        EXPECT_TRUE(s.journal.empty());
    }
}

TEST(ShopDialog, TheCloseItemRemovesItWithoutASound) {
    ShopStage s;
    s.harness.tap(s.centreOf(s.items()[3]));
    EXPECT_FALSE(s.isOpen());
    EXPECT_TRUE(s.harness.playedEffects().empty());
    EXPECT_TRUE(s.journal.empty());
    // Gone, it takes no more touches.
    s.harness.tap({320, 480});
    // This also shows that the probes do note touches, so the empty journals in the other tests
    // mean that the shop swallowed them.
    EXPECT_FALSE(s.journal.empty());
}

TEST(ShopDialog, EveryOtherTouchIsSwallowed) {
    // Two opposite corners over the dimmer and the middle of the panel, none of them on a menu
    // item.
    for (const engine::Point& at :
         {engine::Point(10, 10), engine::Point(320, 480), engine::Point(630, 950)}) {
        ShopStage s;
        s.harness.tap(at);
        EXPECT_TRUE(s.journal.empty());
        EXPECT_TRUE(s.isOpen());
        EXPECT_TRUE(s.harness.playedEffects().empty());
    }
}

} // namespace
