/*
 * Turns the mode and score of a finished round into a result panel laid over the play screen.
 * Entering the stage drives everything: the score is first compared with the stored table and
 * written to it, then the pictures, labels and two buttons are built from the rows read back.
 * Those rows stay in topScores, which the best-score label and the list share. Touches reach the
 * buttons through the panel, which remembers the button and the finger that hold the current
 * touch. A tap then either runs the play-again callback and removes the panel or replaces the
 * whole scene with the home menu.
 */
#include "Classes/round/GameOverLayer.h"

#include "Classes/economy/DotBalance.h"
#include "Classes/kit/KdTiledButton.h"
#include "Classes/kit/ResourceUtil.h"
#include "Classes/menus/HomeLayer.h"
#include "Classes/round/GameMode.h"
#include "Classes/services/AudioConfigUtil.h"
#include "Classes/services/AudioUtil.h"
#include "Classes/services/CrossUtil.h"
#include "Classes/services/DBUtil.h"
#include "engine/actions/BasicActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/base/Autoreleased.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {
// The same priority as the play screen's buttons, and one behind the panel's own −129. The panel
// swallows a touch before it could come to these buttons, so onTouchBegan hands it to them itself.
constexpr int kButtonTouchPriority = -128;
constexpr float kLabelFontSize = 30;
constexpr float kHeadingFontSize = 25;
constexpr float kOpeningSeconds = 0.8f;
constexpr float kMenuFadeSeconds = 0.6f;
constexpr float kListBackgroundScaleY = 1.25f;
// The list shows this many of the top ten, one row every kRowSpacing below the first.
constexpr std::size_t kListedRows = 7;
constexpr float kFirstRowY = 543;
constexpr float kRowSpacing = 53;
constexpr float kNameX = 142;
constexpr float kScoreX = 499;
// A score enters the table when it beats this row (the tenth).
constexpr std::size_t kLastTableRow = 9;
constexpr engine::Color3B kRed{255, 0, 0};

std::string decimal(int value) {
    return std::to_string(value);
}

KdTiledButton* createButton(const char* fileName) {
    return KdTiledButton::create(ResourceUtil::getTexureFromCache(fileName), false, true,
                                 kButtonTouchPriority);
}

void playClick() {
    AudioUtil::shareAudioUtil()->playEffect("audio/ic_button.mp3");
}
} // namespace

GameOverLayer* GameOverLayer::createGameOver(int mode, int score) {
    return engine::autoreleased(new GameOverLayer(mode, score), &GameOverLayer::init);
}

GameOverLayer::~GameOverLayer() {
    // The vector holds raw pointers, so dropping it alone would leak the rows.
    clearTopScores();
}

bool GameOverLayer::init() {
    if (!engine::Layer::init())
        return false;
    setTouchPriority(kTouchPriority);
    // Swallowing works together with onTouchBegan, which claims every touch by returning true;
    // without both, touches would go on to the buttons beneath.
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void GameOverLayer::onEnter() {
    engine::Layer::onEnter();
    // Building also records the score, so each entry to the stage writes and builds again; add a
    // panel to the stage just once.
    createComponent();
    CrossUtil::showAdAtBottom();
    CrossUtil::showInterstitial();
}

void GameOverLayer::createComponent() {
    // The scores come first because createBestScore and createYourScoreInfo read topScores. The
    // background is added ahead of everything that lies on it.
    loadScoreInfo();
    createBg();
    createGameOverTitle();
    createBackButton();
    createUserDotsLabel();
    createThisRoundScore();
    createBestScore();
    createYourScoreInfo();
    createPlayAgainButton();
}

int GameOverLayer::scoreOfRow(std::size_t index) const {
    return index < topScores.size() ? topScores[index]->score : 0;
}

// Must run before topScores is filled again, as the rows from an earlier read are owned here and
// freed nowhere else.
void GameOverLayer::clearTopScores() {
    for (ScoreInfo* row : topScores)
        delete row;
    topScores.clear();
}

void GameOverLayer::loadScoreInfo() {
    DBUtil::openSqlite();
    DBUtil::getScoreDataInfo(mode, topScores);
    // Relies on the rows coming best first. With a tenth row of 120, a score of 121 is written and
    // 120 is not. With fewer than ten rows the tenth counts as 0, so any score above 0 is written,
    // while a round of 0 leaves no row.
    if (score > scoreOfRow(kLastTableRow)) {
        const std::string player = std::make_unique<AudioConfigUtil>()->getPlayerNickName();
        // The table follows the mode. The number is put into the text directly, but the player's
        // name goes in through the placeholder, so a quote in it cannot break the statement.
        const std::string statement =
            std::string("insert into ") +
            (mode == GameMode::kClassic ? "best_score" : "arcade_best_score") +
            " (best_score, player) values (" + decimal(score) + ", ?)";
        DBUtil::insertData(statement, {player});
    }
    // Still compares with the rows read before the insert. After the second read the new score
    // could itself be row 0, and a new best would no longer be greater than it. Equalling the best
    // does not submit.
    if (score > scoreOfRow(0))
        CrossUtil::submitScore(mode, score);
    clearTopScores();
    DBUtil::getScoreDataInfo(mode, topScores);
    DBUtil::closeDB();
}

void GameOverLayer::createBg() {
    if (engine::Sprite* background = engine::Sprite::create("ic_game_background.png")) {
        background->setPosition(320, 480);
        background->setAnchorPoint({0.5f, 0.5f});
        addChild(background);
    }
}

void GameOverLayer::createGameOverTitle() {
    if (engine::Sprite* title = engine::Sprite::create("ic_final_score.png")) {
        title->setPosition(320, 920);
        title->setAnchorPoint({0.5f, 1});
        addChild(title);
    }
}

void GameOverLayer::createBackButton() {
    backButton = createButton("ic_back.png");
    // Without a button the field stays null, and onTouchBegan skips it.
    if (!backButton)
        return;
    backButton->setPosition(30, 874);
    backButton->setAnchorPoint({0, 0.5f});
    backButton->setOnClickListener(this, &GameOverLayer::backButtonClickedCallback);
    addChild(backButton);
}

void GameOverLayer::createUserDotsLabel() {
    // Opened anew because loadScoreInfo closed the database when it was done.
    DBUtil::openSqlite();
    char text[64];
    // A balance that cannot be read is not shown as 0 dots.
    if (const std::optional<int> balance = DotBalance::read())
        std::snprintf(text, sizeof text, "You  have  %d  dots", *balance);
    else
        std::snprintf(text, sizeof text, "You  have  ?  dots");
    engine::Label* label = engine::Label::create(text, "Arail", kLabelFontSize);
    label->setPosition(320, 786);
    label->setAnchorPoint({0.5f, 0.5f});
    addChild(label);
    DBUtil::closeDB();
}

void GameOverLayer::createThisRoundScore() {
    if (engine::Sprite* caption = engine::Sprite::create("ic_this_cound.png")) {
        caption->setPosition(123, 700);
        caption->setAnchorPoint({0, 0.5f});
        addChild(caption);
    }
    engine::Label* label = engine::Label::create(decimal(score), "Arial", kLabelFontSize);
    label->setPosition(208, 685);
    label->setAnchorPoint({0.5f, 0.5f});
    addChild(label);
}

void GameOverLayer::createBestScore() {
    if (engine::Sprite* caption = engine::Sprite::create("ic_best_score.png")) {
        caption->setPosition(352, 700);
        caption->setAnchorPoint({0, 0.5f});
        addChild(caption);
    }
    // The rows were read after the insert, so a new best is normally row 0 already. The comparison
    // keeps the label right when the score did not get into the table.
    const int best = score > scoreOfRow(0) ? score : scoreOfRow(0);
    engine::Label* label = engine::Label::create(decimal(best), "Arial", kLabelFontSize);
    label->setPosition(435, 685);
    label->setAnchorPoint({0.5f, 0.5f});
    addChild(label);
}

void GameOverLayer::createYourScoreInfo() {
    engine::Label* heading = engine::Label::create("Your Top Scores", "Arial", kHeadingFontSize);
    heading->setPosition(320, 631);
    heading->setAnchorPoint({0.5f, 1});
    addChild(heading);
    if (engine::Texture* texture = ResourceUtil::getTexureFromCache("ic_score_bg.png")) {
        engine::Sprite* background = engine::Sprite::createWithTexture(texture);
        background->setScaleY(kListBackgroundScaleY);
        background->setPosition(320, 579);
        background->setAnchorPoint({0.5f, 1});
        addChild(background);
    }
    // A table of fewer rows lists the rows there are.
    bool isMarked = false;
    for (std::size_t i = 0; i < kListedRows && i < topScores.size(); ++i) {
        const ScoreInfo& row = *topScores[i];
        // Row 0 sits at 543 and the seventh at 543 − 53 × 6 = 225, which leaves it above the
        // play-again button, whose top edge is at 160.
        const float y = kFirstRowY - kRowSpacing * float(i);
        engine::Label* name = engine::Label::create("Player", "Arial", kLabelFontSize);
        name->setAnchorPoint({0, 0.5f});
        name->setPosition(kNameX, y);
        name->setString(row.player);
        engine::Label* rowScore =
            engine::Label::create(decimal(row.score), "Arial", kLabelFontSize);
        // Anchored at its right edge, so scores of different lengths end at the same x, while the
        // names start at a common left edge.
        rowScore->setPosition(kScoreX, y);
        rowScore->setAnchorPoint({1, 0.5f});
        // Rows can hold equal scores; only the first match turns red, so one line at most is
        // marked.
        if (!isMarked && row.score == score) {
            name->setColor(kRed);
            rowScore->setColor(kRed);
            isMarked = true;
        }
        addChild(name);
        addChild(rowScore);
    }
}

void GameOverLayer::createPlayAgainButton() {
    playAgainButton = createButton("ic_play_gain.png");
    if (!playAgainButton)
        return;
    playAgainButton->setPosition(320, 160);
    playAgainButton->setAnchorPoint({0.5f, 1});
    playAgainButton->setOnClickListener(this, &GameOverLayer::playAgainClickedCallback);
    addChild(playAgainButton);
}

void GameOverLayer::showGameOver() {
    // Starts from nothing, as ScaleTo grows from the current scale to 1. The scaling and the fade
    // run side by side within one bounce of 0.8 s.
    setScale(0);
    runAction(engine::EaseBounceOut::create(engine::Spawn::create(
        engine::ScaleTo::create(kOpeningSeconds, 1.0f), engine::FadeIn::create(kOpeningSeconds))));
}

void GameOverLayer::playAgainClickedCallback() {
    playClick();
    CrossUtil::dismissAds();
    // The callback runs while the panel is still whole. Removal comes last because it may destroy
    // the panel, and no member may be used after it.
    if (playAgainTarget && playAgainCallback)
        playAgainCallback();
    removeFromParentAndCleanup(true);
}

void GameOverLayer::backButtonClickedCallback() {
    playClick();
    // The panel does not remove itself here; it leaves together with the scene being replaced.
    engine::Director::instance().replaceScene(
        engine::TransitionFade::create(kMenuFadeSeconds, HomeLayer::scene()));
}

bool GameOverLayer::onTouchBegan(engine::Touch* touch) {
    // One finger at a time on the buttons; any other is taken and goes nowhere.
    if (touchedButton)
        return true;
    for (KdTiledButton* button : {backButton, playAgainButton})
        if (button && button->onTouchBegan(touch)) {
            // The first button to accept the touch keeps it until that finger is lifted or
            // cancelled. The id tells this finger from others that come down meanwhile.
            touchedButton = button;
            buttonTouchId = touch->getId();
            break;
        }
    return true;
}

bool GameOverLayer::isButtonTouch(const engine::Touch* touch) const {
    // The button is tested first because buttonTouchId keeps its old value after a touch is over.
    return touchedButton && touch->getId() == buttonTouchId;
}

void GameOverLayer::onTouchMoved(engine::Touch* touch) {
    if (isButtonTouch(touch))
        touchedButton->onTouchMoved(touch);
}

void GameOverLayer::onTouchEnded(engine::Touch* touch) {
    // The field is cleared before the button hears of the end, since its click may remove the
    // panel; writing the field afterwards could touch a destroyed object.
    if (isButtonTouch(touch))
        std::exchange(touchedButton, nullptr)->onTouchEnded(touch);
}

void GameOverLayer::onTouchCancelled(engine::Touch* touch) {
    if (isButtonTouch(touch))
        std::exchange(touchedButton, nullptr)->onTouchCancelled(touch);
}
