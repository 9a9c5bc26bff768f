/*
 * Shows the locally stored scores of both modes as two lists, one in view and one aside, and lets
 * a sideways swipe change them over. Entering the stage opens the database, loads both sets of
 * records, builds the children from them and then turns touch on. A touch goes from onTouchBegan
 * through dealMoveAction to showList, which keeps the list positions, the title and
 * currentListIndex in step. The back button and the back key share one way out, a fade to the home
 * menu, and leaving the stage closes the database.
 */
#include "Classes/screens/HighScoreScene.h"

#include "Classes/kit/KdTiledButton.h"
#include "Classes/kit/ResourceUtil.h"
#include "Classes/menus/HomeLayer.h"
#include "Classes/round/GameMode.h"
#include "Classes/screens/ScoreListLayer.h"
#include "Classes/services/AudioUtil.h"
#include "Classes/services/CrossUtil.h"
#include "Classes/services/DBUtil.h"
#include "engine/actions/BasicActions.h"
#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <cmath>

namespace {
constexpr int kButtonTouchPriority = -128;
constexpr float kTitleFontSize = 25;
constexpr float kKeyBackDelaySeconds = 1.0f;
constexpr float kBackFadeSeconds = 1.0f;
constexpr float kSlideSeconds = 0.3f;
constexpr const char* kClassicTitle = "Local Classic Top Scores";
constexpr const char* kArcadeTitle = "Local Arcade Top Scores";
// Where the lists stand: the arcade list waits at kArcadeFirstX until the first swipe, and
// comes back to kArcadeBackX, not to where it started.
constexpr float kArcadeFirstX = 400;
// Mirrors kClassicAsideX, so that after the first swipe both lists wait equally far out.
constexpr float kArcadeBackX = 440;
constexpr float kClassicAsideX = -440;

KdTiledButton* createButton(const char* fileName) {
    return KdTiledButton::create(ResourceUtil::getTexureFromCache(fileName), false, true,
                                 kButtonTouchPriority);
}

// A slide still running is stopped first, or two moves would pull at the same list after a quick
// swipe back. The new one starts from wherever the list has got to and keeps its height.
void slideTo(engine::Node* list, float x) {
    list->stopAllActions();
    list->runAction(engine::MoveTo::create(kSlideSeconds, {x, list->getPositionY()}));
}
} // namespace

// Without a layer the caller still gets a scene, only an empty one.
engine::Scene* HighScoreScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (HighScoreScene* layer = create())
        scene->addChild(layer);
    return scene;
}

HighScoreScene* HighScoreScene::create() {
    return engine::autoreleased(new HighScoreScene(), &HighScoreScene::init);
}

// The vectors hold plain pointers and this layer owns the records, so nothing else may delete
// them.
HighScoreScene::~HighScoreScene() {
    for (ScoreInfo* record : classicScores)
        delete record;
    for (ScoreInfo* record : arcadeScores)
        delete record;
}

// The database must be open before createComponent, which reads the scores.
void HighScoreScene::onEnter() {
    engine::Layer::onEnter();
    DBUtil::openSqlite();
    createComponent();
    // Until this fires the back key does nothing here; the back button has no such delay.
    scheduleOnce(&HighScoreScene::enableKeybackForAndroid, kKeyBackDelaySeconds);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

// The lists need no database by now: their records stay in memory until the destructor.
void HighScoreScene::onExit() {
    DBUtil::closeDB();
    engine::Layer::onExit();
}

void HighScoreScene::enableKeybackForAndroid(float /*dt*/) {
    setKeypadEnabled(true);
}

void HighScoreScene::keyBackClicked() {
    backButtonClickedCallback();
}

// Loading comes first because the lists are built from the records. The background is added before
// the other children so that it is drawn behind them.
void HighScoreScene::createComponent() {
    loadScoreInfo();
    createBg();
    createHighscoreTitle();
    createScoreTitle();
    createBackButton();
    createYourScoreInfo();
    createGlobalScore();
}

void HighScoreScene::loadScoreInfo() {
    DBUtil::getScoreDataInfo(GameMode::kClassic, classicScores);
    DBUtil::getScoreDataInfo(GameMode::kArcade, arcadeScores);
}

void HighScoreScene::createBg() {
    if (engine::Sprite* background = engine::Sprite::create("ic_game_background.png")) {
        background->setAnchorPoint({0.5f, 0.5f});
        background->setPosition(320, 480);
        addChild(background);
    }
}

void HighScoreScene::createHighscoreTitle() {
    if (engine::Sprite* heading = engine::Sprite::create("ic_final_score.png")) {
        heading->setAnchorPoint({0.5f, 1});
        heading->setPosition(320, 920);
        addChild(heading);
    }
}

// Starts with the classic title, as the classic list is the one in place.
void HighScoreScene::createScoreTitle() {
    scoreTitleLabel = engine::Label::create(kClassicTitle, "Arial", kTitleFontSize);
    scoreTitleLabel->setAnchorPoint({0.5f, 1});
    scoreTitleLabel->setPosition(320, 760);
    addChild(scoreTitleLabel);
}

void HighScoreScene::createBackButton() {
    KdTiledButton* button = createButton("ic_back.png");
    if (!button)
        return;
    button->setAnchorPoint({0, 0.5f});
    button->setPosition(30, 874);
    button->setOnClickListener(this, &HighScoreScene::backButtonClickedCallback);
    addChild(button);
}

void HighScoreScene::createYourScoreInfo() {
    classicListLayer = ScoreListLayer::create();
    classicListLayer->createScoreList(classicScores);
    addChild(classicListLayer);
    arcadeListLayer = ScoreListLayer::create();
    arcadeListLayer->createScoreList(arcadeScores);
    arcadeListLayer->setPosition(kArcadeFirstX, 0);
    addChild(arcadeListLayer);
}

void HighScoreScene::createGlobalScore() {
    KdTiledButton* button = createButton("ic_global_score.png");
    if (!button)
        return;
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(320, 160);
    button->setOnClickListener(this, &HighScoreScene::globalScoreCallback);
    addChild(button);
}

// Accepting the touch is what brings its later moves to this layer.
bool HighScoreScene::onTouchBegan(engine::Touch* touch) {
    swipeStartPoint = touch->getLocation();
    return true;
}

void HighScoreScene::onTouchMoved(engine::Touch* touch) {
    dealMoveAction(touch->getLocation());
}

// Only the sideways distance counts, and it must exceed kSwipeDistance; a vertical drag never
// changes the list.
bool HighScoreScene::isMoveAction(const engine::Point& point) const {
    return std::fabs(swipeStartPoint.x - point.x) > kSwipeDistance;
}

// Runs at every move, so the lists change while the finger is still down. A drag from x 500 to
// 200, if longer than kSwipeDistance, brings in the arcade list; a further drag left finds no list
// there and is ignored.
void HighScoreScene::dealMoveAction(const engine::Point& point) {
    if (!isMoveAction(point))
        return;
    const bool isLeftward = swipeStartPoint.x > point.x;
    if (isLeftward && currentListIndex == 0)
        showList(1, kClassicAsideX, 0, kArcadeTitle);
    else if (!isLeftward && currentListIndex == 1)
        showList(0, 0, kArcadeBackX, kClassicTitle);
    else
        return;
    // The next swipe is measured from here, so the same finger can turn round and bring the other
    // list back without being lifted.
    swipeStartPoint = point;
}

// The two positions must be a matching pair: -440 and 0 for arcade, 0 and 440 for classic.
void HighScoreScene::showList(int index, float classicX, float arcadeX, const char* title) {
    slideTo(classicListLayer, classicX);
    slideTo(arcadeListLayer, arcadeX);
    currentListIndex = index;
    scoreTitleLabel->setString(title);
}

void HighScoreScene::backButtonClickedCallback() {
    AudioUtil::shareAudioUtil()->playEffect("audio/ic_button.mp3");
    // The screen stays on the stage while it fades out; a second back would start a second fade.
    unschedule(&HighScoreScene::enableKeybackForAndroid);
    // Together with the unscheduling above this covers a tap on the back button within the first
    // second, when the key is yet to be enabled.
    setKeypadEnabled(false);
    engine::Director::instance().replaceScene(
        engine::TransitionFade::create(kBackFadeSeconds, HomeLayer::scene()));
}

void HighScoreScene::globalScoreCallback() {
    CrossUtil::rank();
}
