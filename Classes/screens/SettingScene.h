#pragma once

#include "engine/scene/Layer.h"

#include <memory>

class AudioConfigUtil;
class KdTiledButton;

namespace engine {
class Scene;
}

// The settings screen: the nickname editor, the four colour styles of the dots with a mark beside
// the chosen one, and the sound and vibration toggles. Every change is stored at once; the back
// button and, from a second after entering, the back key fade back to the home menu.
class SettingScene : public engine::Layer {
public:
    static constexpr int kSelectedSymbolTag = 1;
    static constexpr int kSoundButtonTag = 2;
    static constexpr int kVibrationButtonTag = 3;

    // A new scene holding a new settings screen.
    static engine::Scene* scene();
    // Autoreleased; nothing is built until it enters the stage.
    static SettingScene* create();
    ~SettingScene() override;

    // Builds the screen from the stored preferences; the back key works 1.0 s later.
    void onEnter() override;
    // The same as the back button, once the back key has been enabled.
    void keyBackClicked() override;

    void enableKeybackForAndroid(float dt);
    void createComponent();
    // Moves the selected mark beside the button of `style` (0 to 3); any other style puts it
    // above the first button.
    void showSlectedColorMode(int style);

    void backCallback();
    void colorModeOneCallback();
    void colorModeTwoCallback();
    void colorModeThreeCallback();
    void colorModeFourCallback();
    void soundButtonCallback();
    void vibrationButtonCallback();

    void createBg();
    void createTitle();
    void createBack();
    void createYourNickName();
    void createYourNickNameEdit();
    void createColorMode();
    void createColorSelectedSymbol();
    void createColorModeOne();
    void createColorModeTwo();
    void createColorModeThree();
    void createColorModeFour();
    void createSoundLabel();
    void createVibrationLabel();
    void createSoundButton();
    void createVibrationButton();

private:
    SettingScene();

    // The click, the mark moved and the style stored.
    void chooseColorMode(int style);

    KdTiledButton* colorModeOneButton = nullptr;
    KdTiledButton* colorModeTwoButton = nullptr;
    KdTiledButton* colorModeThreeButton = nullptr;
    KdTiledButton* colorModeFourButton = nullptr;
    std::unique_ptr<AudioConfigUtil> audioConfig;
};
