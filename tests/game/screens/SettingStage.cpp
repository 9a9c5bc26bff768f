/*
 * Puts the settings screen on a harness's stage and finds its parts afresh at each call, by type,
 * tag or drawing order, so no pointer outlives a screen that has left. The lookups of buttons and
 * editor parts need open to have run first. Taps go to the middle of a node's box, and preferences
 * are read back from the file rather than from memory.
 */
#include "tests/game/screens/SettingStage.h"

#include "Classes/kit/KdTiledButton.h"
#include "Classes/screens/SettingScene.h"
#include "Classes/screens/TextFieldTTFAction.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextField.h"
#include "engine/storage/StoredSettings.h"

namespace settings_testing {

SettingStage::SettingStage(testing_support::GameHarness::Options options) : harness(options) {}

SettingScene* SettingStage::open() {
    harness.run(SettingScene::scene());
    return screen();
}

SettingScene* SettingStage::screen() const {
    return harness.find<SettingScene>();
}

KdTiledButton* SettingStage::backButton() const {
    // at() throws when no button is found, so a missing screen fails loudly.
    return harness.findAll<KdTiledButton>().at(0);
}

KdTiledButton* SettingStage::colorModeButton(int n) const {
    // The back button comes first in drawing order, then the four styles from the top.
    return harness.findAll<KdTiledButton>().at(std::size_t(n));
}

KdAbstractButton* SettingStage::toggle(int tag) const {
    return dynamic_cast<KdAbstractButton*>(screen()->getChildByTag(tag));
}

TextFieldTTFAction* SettingStage::editor() const {
    return harness.find<TextFieldTTFAction>();
}

engine::Node* SettingStage::editorFrame() const {
    return editor()->getChildByTag(TextFieldTTFAction::kFrameTag);
}

engine::TextField* SettingStage::nickNameField() const {
    return harness.find<engine::TextField>();
}

void SettingStage::tapOn(const engine::Node* node) {
    const engine::Rect box = node->boundingBox();
    // The box is in the parent's coordinates, while a tap needs a point of the stage.
    harness.tap(node->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()}));
}

std::string SettingStage::storedValue(const char* key) {
    engine::StoredSettings& store = engine::StoredSettings::instance();
    // Without the reload, a value changed in memory but never saved would pass as stored.
    store.reload();
    return store.getStringForKey(key, "<missing>");
}

int SettingStage::clicks() const {
    int count = 0;
    for (const std::string& path : harness.playedEffects())
        count += path.ends_with("/audio/ic_button.mp3");
    return count;
}

int SettingStage::frameOnShow(const engine::Sprite* toggle) {
    const engine::Rect& rect = toggle->getTextureRect();
    // Frames are stacked downwards: with a height of 60, an origin at y 60 gives 1. Adding a half
    // rounds to the nearest frame.
    return int(rect.origin.y / rect.size.height + 0.5f);
}

} // namespace settings_testing
