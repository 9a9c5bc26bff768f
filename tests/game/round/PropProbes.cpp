/*
 * Finds the prop buttons, count labels and purchase panel of a running play screen and taps them
 * as a finger would, so tests can compare the screen with the database file. Controls are looked
 * up by position, tag or texture on each call, through the fixture's current game pointer, so a
 * screen swapped in by reopen is the one probed afterwards. A failed lookup gives null, and a tap
 * on null does nothing.
 */
#include "tests/game/round/PropProbes.h"

#include "Classes/economy/BuyDotLayer.h"
#include "Classes/kit/KdTiledButton.h"
#include "Classes/kit/ResourceUtil.h"
#include "Classes/round/GameScene.h"
#include "Classes/services/DBUtil.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "tests/support/SqliteFile.h"

namespace round_testing {

namespace {
// Let pass before a panel button's box is read, so the tap is aimed where the button stands then.
constexpr float kPanelSlidIn = 0.3f;

// Matches by texture pointer, so the button must wear the very texture the cache holds under this
// name.
KdTiledButton* panelButton(const RoundFixture& f, const char* image) {
    BuyDotLayer* panel = purchasePanel(f);
    if (!panel)
        return nullptr;
    const engine::Texture* texture = ResourceUtil::getTexureFromCache(image);
    for (KdTiledButton* button : f.harness.findAll<KdTiledButton>(panel))
        if (button->getTexture() == texture)
            return button;
    return nullptr;
}

// The box is in the parent's coordinates. A panel button's parent is not the play screen itself,
// so the middle is converted to world space, which RoundFixture::tap does not do.
void tapOnScreen(RoundFixture& f, const KdTiledButton* button) {
    if (!button || !button->getParent())
        return;
    const engine::Rect box = button->boundingBox();
    f.harness.tap(button->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()}));
}
} // namespace

// Exact float comparison works here because the prop spots are whole numbers.
KdTiledButton* propButton(const RoundFixture& f, float x) {
    for (engine::Node* child : f.game->getChildren())
        if (auto* button = dynamic_cast<KdTiledButton*>(child);
            button && button->getPosition().x == x && button->getPosition().y == kPropRowY)
            return button;
    return nullptr;
}

engine::Label* propLabel(const RoundFixture& f, float x) {
    for (engine::Node* child : f.game->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child);
            label && label->getPosition().x == x && label->getPosition().y == kPropRowY)
            return label;
    return nullptr;
}

std::string propLabelText(const RoundFixture& f, const PropSpot& spot) {
    const engine::Label* label = propLabel(f, spot.labelX);
    return label ? label->getString() : "(no label)";
}

void tapProp(RoundFixture& f, const PropSpot& spot) {
    f.tap(propButton(f, spot.buttonX));
}

// The column name goes into the SQL unquoted, so pass a plain column of dot_info.
int storedCount(const std::string& column) {
    const std::vector<std::vector<std::string>> rows =
        testing_support::SqliteFile(DBUtil::sqliteFullPath)
            .query("select " + column + " from dot_info");
    return rows.size() == 1 && rows[0].size() == 1 ? std::stoi(rows[0][0]) : -1;
}

void reopen(RoundFixture& f, int mode, const std::string& sql) {
    testing_support::SqliteFile(DBUtil::sqliteFullPath).exec(sql);
    // 36 zeros colour a board of 6 by 6 cells, queued before the new screen is created.
    f.scriptedColors.nextColors.assign(36, 0);
    engine::Scene* scene = engine::Scene::create();
    f.game = GameScene::createGameScene(mode);
    scene->addChild(f.game);
    f.harness.run(scene);
}

BuyDotLayer* purchasePanel(const RoundFixture& f) {
    return dynamic_cast<BuyDotLayer*>(f.game->getChildByTag(GameScene::kBuyDotLayerTag));
}

void tapBuy(RoundFixture& f) {
    f.harness.advance(kPanelSlidIn);
    tapOnScreen(f, panelButton(f, "ic_buy_dot_button.png"));
    f.harness.frame();
}

void tapDone(RoundFixture& f) {
    f.harness.advance(kPanelSlidIn);
    tapOnScreen(f, panelButton(f, "ic_s_done.png"));
    f.harness.frame();
}

std::string tipText(const RoundFixture& f) {
    const engine::Label* tip = f.game->getTopTipsLabel();
    return tip && tip->isVisible() ? tip->getString() : "";
}

} // namespace round_testing
