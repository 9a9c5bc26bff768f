#include "Classes/screens/SettingScene.h"

#include "Classes/kit/KdAudioControlButton.h"
#include "Classes/kit/KdTiledButton.h"
#include "Classes/kit/ResourceUtil.h"
#include "Classes/menus/HomeLayer.h"
#include "Classes/screens/TextFieldTTFAction.h"
#include "Classes/services/AudioConfigUtil.h"
#include "Classes/services/AudioUtil.h"
#include "Classes/services/CrossUtil.h"
#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <iterator>

namespace {

constexpr int kButtonPriority = -128;
// Ahead of every other button, so the way out always answers.
constexpr int kBackButtonPriority = -130;
constexpr float kKeyBackDelaySeconds = 1.0f;
constexpr float kBackFadeSeconds = 1.0f;
constexpr int kToggleOnFrame = 0;
constexpr int kToggleOffFrame = 1;
constexpr float kSelectedSymbolX = 590;
constexpr float kUnknownStyleY = 560;
// The mark's height beside each style's button, styles 0 to 3.
constexpr float kSelectedSymbolY[] = {580, 477, 374, 271};
const engine::Point kTopCentre{0.5f, 1};

void playClick() {
    AudioUtil::shareAudioUtil()->playEffect("audio/ic_button.mp3");
}

// A picture of the screen loaded by name, or nothing when it cannot be had.
void addPicture(engine::Node* screen, const char* name, const engine::Point& anchor,
                const engine::Point& position) {
    if (engine::Sprite* picture = engine::Sprite::create(name)) {
        picture->setAnchorPoint(anchor);
        picture->setPosition(position);
        screen->addChild(picture);
    }
}

// One of the four colour style buttons, hanging from its top edge at the screen's centre line.
KdTiledButton* addColorModeButton(engine::Node* screen, const char* image, float top) {
    KdTiledButton* button = KdTiledButton::create(image, false, true, kButtonPriority);
    if (button) {
        button->setAnchorPoint(kTopCentre);
        button->setPosition(320, top);
        screen->addChild(button);
    }
    return button;
}

KdAudioControlButton* addToggle(engine::Node* screen, const engine::Point& position, int tag,
                                bool on) {
    KdAudioControlButton* toggle = KdAudioControlButton::createKdAudioControlButton(
        "ic_s_toggle_button.png", true, kButtonPriority);
    if (toggle) {
        toggle->setPosition(position);
        toggle->setCurrentFrameIndex(on ? kToggleOnFrame : kToggleOffFrame);
        screen->addChild(toggle, 0, tag);
    }
    return toggle;
}

} // namespace

SettingScene::SettingScene() = default;

SettingScene::~SettingScene() = default;

engine::Scene* SettingScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (SettingScene* layer = create())
        scene->addChild(layer);
    return scene;
}

SettingScene* SettingScene::create() {
    return engine::autoreleased(new SettingScene(), &SettingScene::init);
}

void SettingScene::onEnter() {
    engine::Layer::onEnter();
    audioConfig = std::make_unique<AudioConfigUtil>();
    createComponent();
    scheduleOnce(&SettingScene::enableKeybackForAndroid, kKeyBackDelaySeconds);
    CrossUtil::showAdAtBottom();
}

void SettingScene::enableKeybackForAndroid(float /*dt*/) {
    setKeypadEnabled(true);
}

void SettingScene::keyBackClicked() {
    backCallback();
}

void SettingScene::createComponent() {
    createBg();
    createTitle();
    createBack();
    createYourNickName();
    createYourNickNameEdit();
    createColorMode();
    createColorSelectedSymbol();
    createColorModeOne();
    createColorModeTwo();
    createColorModeThree();
    createColorModeFour();
    createSoundLabel();
    createVibrationLabel();
    createSoundButton();
    createVibrationButton();
}

void SettingScene::createBg() {
    addPicture(this, "ic_game_background.png", {0.5f, 0.5f}, {320, 480});
}

void SettingScene::createTitle() {
    addPicture(this, "ic_setting_title.png", kTopCentre, {320, 920});
}

void SettingScene::createBack() {
    KdTiledButton* back = KdTiledButton::create(ResourceUtil::getTexureFromCache("ic_back.png"),
                                                false, true, kBackButtonPriority);
    if (!back)
        return;
    back->setAnchorPoint({0, 0.5f});
    back->setPosition(35, 874);
    back->setOnClickListener(this, &SettingScene::backCallback);
    addChild(back);
}

void SettingScene::createYourNickName() {
    addPicture(this, "ic_s_your_nick_name.png", kTopCentre, {320, 792});
}

void SettingScene::createYourNickNameEdit() {
    addChild(engine::autoreleased(createTextInputTest()));
}

void SettingScene::createColorMode() {
    addPicture(this, "ic_s_color_mode.png", kTopCentre, {320, 660});
}

void SettingScene::createColorSelectedSymbol() {
    engine::Sprite* symbol = engine::Sprite::create("ic_s_selected.png");
    if (!symbol)
        return;
    symbol->setPosition(kSelectedSymbolX, kUnknownStyleY);
    addChild(symbol, 0, kSelectedSymbolTag);
    showSlectedColorMode(audioConfig->getDotColorStyle());
}

void SettingScene::createColorModeOne() {
    colorModeOneButton = addColorModeButton(this, "ic_s_color_mode_1.png", 612);
    if (colorModeOneButton)
        colorModeOneButton->setOnClickListener(this, &SettingScene::colorModeOneCallback);
}

void SettingScene::createColorModeTwo() {
    colorModeTwoButton = addColorModeButton(this, "ic_s_color_mode_2.png", 512);
    if (colorModeTwoButton)
        colorModeTwoButton->setOnClickListener(this, &SettingScene::colorModeTwoCallback);
}

void SettingScene::createColorModeThree() {
    colorModeThreeButton = addColorModeButton(this, "ic_s_color_mode_3.png", 412);
    if (colorModeThreeButton)
        colorModeThreeButton->setOnClickListener(this, &SettingScene::colorModeThreeCallback);
}

void SettingScene::createColorModeFour() {
    colorModeFourButton = addColorModeButton(this, "ic_s_color_mode_4.png", 312);
    if (colorModeFourButton)
        colorModeFourButton->setOnClickListener(this, &SettingScene::colorModeFourCallback);
}

void SettingScene::createSoundLabel() {
    addPicture(this, "ic_s_sound.png", {0.5f, 0.5f}, {201, 217});
}

void SettingScene::createVibrationLabel() {
    addPicture(this, "ic_s_vibration.png", {0.5f, 0.5f}, {441, 217});
}

void SettingScene::createSoundButton() {
    if (KdAudioControlButton* toggle =
            addToggle(this, {201, 150}, kSoundButtonTag,
                      AudioUtil::shareAudioUtil()->isCouldPlayEffectAudio()))
        toggle->setOnClickListener(this, &SettingScene::soundButtonCallback);
}

void SettingScene::createVibrationButton() {
    if (KdAudioControlButton* toggle =
            addToggle(this, {441, 150}, kVibrationButtonTag, audioConfig->getVibrationStatus()))
        toggle->setOnClickListener(this, &SettingScene::vibrationButtonCallback);
}

void SettingScene::showSlectedColorMode(int style) {
    engine::Node* symbol = getChildByTag(kSelectedSymbolTag);
    if (!symbol)
        return;
    const bool known = style >= 0 && style < int(std::size(kSelectedSymbolY));
    symbol->setPosition(kSelectedSymbolX, known ? kSelectedSymbolY[style] : kUnknownStyleY);
}

void SettingScene::chooseColorMode(int style) {
    playClick();
    showSlectedColorMode(style);
    audioConfig->saveDotColorStyle(style);
}

void SettingScene::colorModeOneCallback() {
    chooseColorMode(0);
}

void SettingScene::colorModeTwoCallback() {
    chooseColorMode(1);
}

void SettingScene::colorModeThreeCallback() {
    chooseColorMode(2);
}

void SettingScene::colorModeFourCallback() {
    chooseColorMode(3);
}

void SettingScene::soundButtonCallback() {
    // The click comes first, so it is heard when effects go off and not when they come on.
    playClick();
    AudioUtil* audio = AudioUtil::shareAudioUtil();
    auto* toggle = dynamic_cast<KdAbstractButton*>(getChildByTag(kSoundButtonTag));
    if (audio->isCouldPlayEffectAudio()) {
        if (toggle)
            toggle->setCurrentFrameIndex(kToggleOffFrame);
        audio->disablePlayEffectAudio();
    } else {
        if (toggle)
            toggle->setCurrentFrameIndex(kToggleOnFrame);
        audio->enablePlayEffectAudio();
    }
}

void SettingScene::vibrationButtonCallback() {
    playClick();
    auto* toggle = dynamic_cast<KdAbstractButton*>(getChildByTag(kVibrationButtonTag));
    const bool vibrating = audioConfig->getVibrationStatus();
    if (toggle)
        toggle->setCurrentFrameIndex(vibrating ? kToggleOffFrame : kToggleOnFrame);
    audioConfig->saveVibrationStatus(!vibrating);
}

void SettingScene::backCallback() {
    playClick();
    // The screen stays on the stage while it fades out; a second back would click again and
    // start a second fade.
    unschedule(&SettingScene::enableKeybackForAndroid);
    setKeypadEnabled(false);
    engine::Director::instance().replaceScene(
        engine::TransitionFade::create(kBackFadeSeconds, HomeLayer::scene()));
}
