/*
 * Runs the main menu: it builds the logo and four buttons away from their places, flies them in,
 * and turns clicks into a change of scene. The end of a fly-in move switches on the buttons and
 * the back key. A click that leads to another scene switches them off again, notes its target in
 * nextScreen and starts the fly-out. flownOutCount gathers the ends of those moves, and the last
 * one replaces the scene. The leaderboard click leaves the menu where it is.
 */
#include "Classes/menus/HomeLayer.h"

#include "Classes/kit/KdTiledButton.h"
#include "Classes/kit/ResourceUtil.h"
#include "Classes/round/GameMode.h"
#include "Classes/round/GameScene.h"
#include "Classes/screens/SettingScene.h"
#include "Classes/services/AudioUtil.h"
#include "Classes/services/CrossUtil.h"
#include "engine/actions/BasicActions.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {
// What `nextScreen` holds.
constexpr int kClassicScreen = 1;
constexpr int kArcadeScreen = 2;
constexpr int kSettingsScreen = 4;
constexpr int kButtonTouchPriority = -128;
constexpr float kFlyInDelaySeconds = 0.3f;
constexpr float kFlyInSeconds = 1.0f;
constexpr float kFlyOutSeconds = 0.3f;
constexpr float kFadeSeconds = 0.3f;
// The logo and the four buttons.
constexpr int kFlyingElements = 5;

// Where each element is made and flies back to, and where it flies in to.
constexpr engine::Point kTitleLogoOut{320, 1200};
constexpr engine::Point kTitleLogoIn{320, 840};
// The buttons wait alternately at x = -320 and x = 960, both 640 away from their place at x = 320,
// so neighbours slide in from opposite sides.
constexpr engine::Point kClassicOut{-640 / 2, 487};
constexpr engine::Point kArcadeOut{960, 383};
constexpr engine::Point kLeaderboardOut{-640 / 2, 280};
constexpr engine::Point kSettingsOut{960, 180};
constexpr float kButtonInX = 320;

void playClick() {
    AudioUtil::shareAudioUtil()->playEffect("audio/ic_button.mp3");
}

// Keeps the height and replaces only x, so a button moves level: kArcadeOut (960, 383) gives (320,
// 383).
engine::Point inPlace(const engine::Point& out) {
    return {kButtonInX, out.y};
}
} // namespace

// A layer that cannot be created leaves the scene empty; the scene is returned all the same.
engine::Scene* HomeLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (HomeLayer* layer = create())
        scene->addChild(layer);
    return scene;
}

HomeLayer* HomeLayer::create() {
    return engine::autoreleased(new HomeLayer(), &HomeLayer::init);
}

void HomeLayer::onEnter() {
    engine::Layer::onEnter();
    // The elements are made here, so this must come before the moves below. One that could not be
    // made is null, and showMoveAction skips it.
    createComponent();
    CrossUtil::showAdAtBottom();
    showMoveAction(titleLogo, kTitleLogoIn);
    showMoveAction(classicButton, inPlace(kClassicOut));
    showMoveAction(arcadeButton, inPlace(kArcadeOut));
    showMoveAction(leaderboardButton, inPlace(kLeaderboardOut));
    showMoveAction(settingsButton, inPlace(kSettingsOut));
}

void HomeLayer::onExit() {
    setKeypadEnabled(false);
    engine::Layer::onExit();
}

void HomeLayer::keyBackClicked() {
    // One press ends the game; another before it has ended would click again.
    setKeypadEnabled(false);
    playClick();
    engine::Director::instance().end();
}

void HomeLayer::createComponent() {
    // The background goes in first, so that the elements added after it are drawn over it.
    createBg();
    createTitleLogo();
    createCalssicButton();
    createArcadeButton();
    createLeaderboardButton();
    createSettings();
    // No button may take a tap while it is still flying in; moveActionFinishCallback switches them
    // on.
    disableAllButtonClickFunction();
}

void HomeLayer::createBg() {
    if (engine::Sprite* background = engine::Sprite::create("ic_game_background.png")) {
        background->setPosition(320, 480);
        addChild(background);
    }
}

void HomeLayer::createTitleLogo() {
    titleLogo =
        engine::Sprite::createWithTexture(ResourceUtil::getTexureFromFile("ic_title_logo.png"));
    if (!titleLogo)
        return;
    // The anchor lies in the middle of an edge, so kTitleLogoOut and kTitleLogoIn place that edge
    // and not the logo's centre.
    titleLogo->setAnchorPoint({0.5f, 1});
    titleLogo->setPosition(kTitleLogoOut);
    addChild(titleLogo);
}

KdTiledButton* HomeLayer::createMenuButton(const char* fileName, const engine::Point& position,
                                           void (HomeLayer::*callback)()) {
    // Two stacked frames without a switched-off picture, so a menu button looks the same whether
    // or not it takes taps yet.
    KdTiledButton* button = KdTiledButton::create(fileName, false, true, kButtonTouchPriority);
    if (!button)
        return nullptr;
    button->setPosition(position);
    button->setOnClickListener(this, callback);
    button->setIsClickable(false);
    addChild(button);
    return button;
}

void HomeLayer::createCalssicButton() {
    classicButton =
        createMenuButton("ic_classic.png", kClassicOut, &HomeLayer::classicButtonCallback);
    if (classicButton)
        classicButton->getTexture()->setAntiAliasTexParameters();
}

void HomeLayer::createArcadeButton() {
    arcadeButton = createMenuButton("ic_aracade.png", kArcadeOut, &HomeLayer::arcadeButtonCallback);
    if (arcadeButton)
        arcadeButton->getTexture()->setAntiAliasTexParameters();
}

void HomeLayer::createLeaderboardButton() {
    leaderboardButton = createMenuButton("ic_leaderboard.png", kLeaderboardOut,
                                         &HomeLayer::leaderboardButtonCallback);
}

void HomeLayer::createSettings() {
    settingsButton =
        createMenuButton("ic_settings.png", kSettingsOut, &HomeLayer::settingsCallback);
}

void HomeLayer::disableAllButtonClickFunction() {
    for (KdTiledButton* button : {classicButton, arcadeButton, leaderboardButton, settingsButton})
        if (button)
            button->setIsClickable(false);
}

void HomeLayer::enableAllButtonClickFunction() {
    for (KdTiledButton* button : {classicButton, arcadeButton, leaderboardButton, settingsButton})
        if (button)
            button->setIsClickable(true);
}

void HomeLayer::enableKeybackForAndroid() {
    setKeypadEnabled(true);
}

void HomeLayer::showMoveAction(engine::Node* node, const engine::Point& point) {
    if (!node)
        return;
    // The bounce reshapes the one-second move and adds no time to it, so each element settles
    // about 0.3 + 1.0 = 1.3 seconds after the start.
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(kFlyInDelaySeconds),
        engine::EaseBounceOut::create(engine::MoveTo::create(kFlyInSeconds, point)),
        engine::CallFunc::create(this, &HomeLayer::moveActionFinishCallback)));
}

// Runs once for each element that flew in, so up to five times; the first call already switches
// everything on, and the others set the same state again.
void HomeLayer::moveActionFinishCallback() {
    enableKeybackForAndroid();
    enableAllButtonClickFunction();
}

void HomeLayer::showDismissAction() {
    // Must be cleared before the first move is started, because a missing element is counted at
    // once, inside the calls below.
    flownOutCount = 0;
    showMoveToDismissAction(titleLogo, kTitleLogoOut);
    showMoveToDismissAction(classicButton, kClassicOut);
    showMoveToDismissAction(arcadeButton, kArcadeOut);
    showMoveToDismissAction(leaderboardButton, kLeaderboardOut);
    showMoveToDismissAction(settingsButton, kSettingsOut);
}

void HomeLayer::showMoveToDismissAction(engine::Node* node, const engine::Point& point) {
    // A missing element counts as out already, so the screen still changes.
    if (!node) {
        moveToDismissFinishCallback();
        return;
    }
    node->runAction(engine::Sequence::create(
        engine::MoveTo::create(kFlyOutSeconds, point),
        engine::CallFunc::create(this, &HomeLayer::moveToDismissFinishCallback)));
}

// With the logo missing, for example, the count is already 1 when the moves start, and the four
// buttons bring it to 5.
void HomeLayer::moveToDismissFinishCallback() {
    // The five moves end together; the screen changes once, when the last is out.
    if (++flownOutCount != kFlyingElements)
        return;
    // The next scene is built only now, so nextScreen is read after the fly-out and not at the
    // click.
    engine::Director::instance().replaceScene(
        engine::TransitionFade::create(kFadeSeconds, nextScene()));
}

// A nextScreen that matches none of the three values, or a layer that could not be created, gives
// an empty scene.
engine::Scene* HomeLayer::nextScene() const {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = nullptr;
    if (nextScreen == kClassicScreen)
        layer = GameScene::createGameScene(GameMode::kClassic);
    else if (nextScreen == kArcadeScreen)
        layer = GameScene::createGameScene(GameMode::kArcade);
    else if (nextScreen == kSettingsScreen)
        layer = SettingScene::create();
    if (layer)
        scene->addChild(layer);
    return scene;
}

void HomeLayer::classicButtonCallback() {
    // The back key and the buttons go off before the fly-out starts. Another menu click during its
    // 0.3 seconds would clear flownOutCount and start a second set of moves.
    setKeypadEnabled(false);
    disableAllButtonClickFunction();
    playClick();
    nextScreen = kClassicScreen;
    showDismissAction();
    // The scene change does not wait for this call's outcome: the moves are already under way and
    // lead to it by themselves.
    CrossUtil::showInterstitial();
}

void HomeLayer::arcadeButtonCallback() {
    setKeypadEnabled(false);
    disableAllButtonClickFunction();
    nextScreen = kArcadeScreen;
    showDismissAction();
    CrossUtil::showInterstitial();
}

// Nothing flies out and input stays on, because the menu remains the running scene and can be used
// again afterwards.
void HomeLayer::leaderboardButtonCallback() {
    playClick();
    CrossUtil::rank();
}

void HomeLayer::settingsCallback() {
    setKeypadEnabled(false);
    disableAllButtonClickFunction();
    playClick();
    showDismissAction();
    // Setting this after the fly-out has started is still in time: the clicked button exists, so
    // its own 0.3-second move must end before the count reaches five and nextScreen is read.
    nextScreen = kSettingsScreen;
}
