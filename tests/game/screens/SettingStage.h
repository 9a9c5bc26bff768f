#pragma once

#include "engine/base/Geometry.h"
#include "tests/support/GameHarness.h"

#include <string>

class KdAbstractButton;
class KdTiledButton;
class SettingScene;
class TextFieldTTFAction;

namespace engine {
class Node;
class Sprite;
class TextField;
} // namespace engine

namespace settings_testing {

// A spot of the settings screen where no button stands.
inline const engine::Point kElsewhere{320, 100};

// The settings screen on the stage of a game harness, over the engine's real settings file in
// the run's writable directory.
class SettingStage {
public:
    explicit SettingStage(testing_support::GameHarness::Options options = {});

    // Puts a new settings screen on the stage, as the home menu does, and lets it draw a frame.
    SettingScene* open();
    SettingScene* screen() const;

    // The screen's buttons: the back button, colour style button n (1 to 4), and the toggle of
    // the tag (SettingScene's sound or vibration tag).
    KdTiledButton* backButton() const;
    KdTiledButton* colorModeButton(int n) const;
    KdAbstractButton* toggle(int tag) const;
    // The nickname editor, its frame and its field.
    TextFieldTTFAction* editor() const;
    engine::Node* editorFrame() const;
    engine::TextField* nickNameField() const;
    // A tap in the middle of the node's box.
    void tapOn(const engine::Node* node);

    // The preference as the file on disk holds it, read afresh ("<missing>" when absent).
    std::string storedValue(const char* key);
    // Times "audio/ic_button.mp3" was heard.
    int clicks() const;
    // The frame a two-frame stacked toggle shows: 0 on, 1 off.
    static int frameOnShow(const engine::Sprite* toggle);

    testing_support::GameHarness harness;
};

} // namespace settings_testing
