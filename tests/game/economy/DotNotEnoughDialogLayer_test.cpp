/*
 * Checks the dialog that appears when a purchase is tried with too few dots: its look, its hold
 * over touches, and what its two buttons do. Each test builds a DialogStage, which stores a low
 * balance, opens the purchase panel and taps its buy button, so the dialog is reached through the
 * panel and not created directly. Taps then go through the harness, and the results are read from
 * the host's recorded calls, the log, the play screen's reports and the probe's journal.
 */
#include "Classes/economy/DotNotEnoughDialogLayer.h"

#include "Classes/economy/BuyDotLayer.h"
#include "Classes/kit/KdTiledButton.h"
#include "Classes/services/HostMethodTable.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "tests/game/economy/EconomyStage.h"
#include "tests/support/Probes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace economy_testing;

namespace {

// A panel for kind 1 with 100 dots, whose buy button has put the dialog up; under it all, a
// delegate at the board's priority notes whatever reaches it.
struct DialogStage {
    DialogStage() {
        // The balance is written before the panel is opened, and the tap on the buy button comes
        // last, because the dialog appears only if that purchase finds too few dots.
        stage.setStoredBalance(100);
        auto* board = testing_support::TouchProbe::create("board", &journal, true);
        board->setTouchPriority(-123);
        board->setTouchEnabled(true);
        stage.playScreen->addChild(board);
        stage.open(1);
        stage.harness.tap(kBuyButton);
    }
    EconomyStage stage;
    std::vector<std::string> journal;
};

TEST(DotNotEnoughDialogLayer, DimsTheScreenAndShowsItsMessageAndTwoButtons) {
    DialogStage s;
    DotNotEnoughDialogLayer* dialog = s.stage.dialog();
    ASSERT_NE(dialog, nullptr);
    const std::vector<engine::Node*>& children = dialog->getChildren();
    ASSERT_EQ(children.size(), 4u);
    auto* dimmer = dynamic_cast<engine::ColorLayer*>(children[0]);
    ASSERT_NE(dimmer, nullptr);
    const engine::Color3B black{0, 0, 0};
    EXPECT_EQ(dimmer->getColor(), black);
    EXPECT_EQ(dimmer->getOpacity(), 200);
    EXPECT_EQ(dimmer->getContentSize(), engine::Size(640, 960));
    const struct {
        const char* picture;
        engine::Point at;
    } pictures[] = {{"ic_dot_not_enough.png", {320, 490}},
                    {"ic_get_more.png", kGetMoreButton},
                    {"ic_cancel.png", kCancelButton}};
    // Child 0 is the dimmer, so picture i is child i + 1. The message at i = 0 is a plain sprite;
    // the two after it must be buttons.
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(pictures[i].picture);
        auto* sprite = dynamic_cast<engine::Sprite*>(children[i + 1]);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getTexture(),
                  engine::TextureCache::instance().textureForKey(pictures[i].picture));
        // Without this check, a picture that failed to load would pass the comparison above as
        // null equal to null.
        EXPECT_NE(sprite->getTexture(), nullptr);
        EXPECT_EQ(sprite->getPosition(), pictures[i].at);
        EXPECT_EQ(dynamic_cast<KdTiledButton*>(sprite) != nullptr, i > 0);
    }
}

TEST(DotNotEnoughDialogLayer, TouchesOutsideItsButtonsReachNothingUnderIt) {
    // Two of these spots are the panel's own buttons. A touch leaking through there would put up a
    // second dialog or report that the panel is done.
    for (const engine::Point& at : {kNowhere, kBuyButton, kDoneButton, engine::Point(10, 10)}) {
        SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
        DialogStage s;
        // Drops the calls recorded while the stage was set up, so the list checked below covers
        // this one tap.
        s.stage.harness.hostMethods().clearCalls();
        s.stage.harness.tap(at);
        EXPECT_NE(s.stage.dialog(), nullptr);
        EXPECT_EQ(s.stage.harness.findAll<DotNotEnoughDialogLayer>().size(), 1u);
        EXPECT_TRUE(s.stage.playScreen->reports.empty());
        EXPECT_NE(s.stage.panel(), nullptr);
        EXPECT_TRUE(s.journal.empty());
        EXPECT_TRUE(s.stage.harness.hostMethods().calls().empty());
    }
}

struct Press {
    const char* name;
    engine::Point at;
    bool hostHasAppList;
    int appListCalls;
    int missingMethodLines;
};

TEST(DotNotEnoughDialogLayer, EitherButtonClosesItSilentlyAndLeavesThePanelUsable) {
    const Press presses[] = {
        {"cancel", kCancelButton, true, 0, 0},
        {"get more", kGetMoreButton, true, 1, 0},
        {"get more from a host without showApplist", kGetMoreButton, false, 0, 1},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.name);
        DialogStage s;
        // The method is taken away once the dialog is already up, so its absence can affect
        // nothing but the press under test.
        if (!press.hostHasAppList)
            s.stage.harness.hostMethods().remove(HostMethodTable::kShowApplist);
        s.stage.harness.hostMethods().clearCalls();
        s.stage.log.clear();

        s.stage.harness.tap(press.at);

        EXPECT_EQ(s.stage.dialog(), nullptr);
        EXPECT_EQ(s.stage.harness.hostMethods().count("showApplist"), press.appListCalls);
        EXPECT_EQ(s.stage.log.count("没有此方法!!"), press.missingMethodLines);
        EXPECT_TRUE(s.stage.harness.playedEffects().empty());
        EXPECT_EQ(s.stage.storedBalance(), 100);
        EXPECT_TRUE(s.journal.empty());

        // The panel under it takes touches again: still short, so another dialog; then done.
        s.stage.harness.tap(kBuyButton);
        EXPECT_NE(s.stage.dialog(), nullptr);
        s.stage.harness.tap(kCancelButton);
        s.stage.harness.tap(kDoneButton);
        EXPECT_EQ(s.stage.playScreen->reports, std::vector<int>{-1});
    }
}

} // namespace
