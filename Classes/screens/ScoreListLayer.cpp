/*
 * Builds the list from fixed coordinates, first the panel and then the rows downwards. Nothing is
 * cleared beforehand, so a second createScoreList on the same layer would add another panel and
 * more rows over the first.
 */
#include "Classes/screens/ScoreListLayer.h"

#include "engine/base/Autoreleased.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace {
constexpr float kRowFontSize = 30;
constexpr float kPanelScaleY = 1.5f;
constexpr float kRowSpacing = 53;
constexpr float kNameX = 142;
constexpr float kFirstNameY = 652;
constexpr float kScoreX = 490;
// The score stands 2 units below its name.
constexpr float kFirstScoreY = 650;
} // namespace

ScoreListLayer* ScoreListLayer::create() {
    return engine::autoreleased(new ScoreListLayer(), &ScoreListLayer::init);
}

void ScoreListLayer::createScoreList(std::vector<ScoreInfo*> records) {
    createBackground();
    for (std::size_t i = 0; i < kShownRows && i < records.size(); ++i)
        createRow(i, *records[i]);
}

void ScoreListLayer::createBackground() {
    if (engine::Sprite* panel = engine::Sprite::create("ic_score_bg.png")) {
        panel->setAnchorPoint({0.5f, 1});
        // Anchored at its top edge, the panel stretches downwards from y 709 and its top stays
        // put.
        panel->setScaleY(kPanelScaleY);
        panel->setPosition(320, 709);
        addChild(panel);
    }
}

void ScoreListLayer::createRow(std::size_t index, const ScoreInfo& record) {
    // Index 0 leaves the name at y 652; index 7 drops it by 371 to 281.
    const float drop = kRowSpacing * float(index);
    engine::Label* name = engine::Label::create(record.player, "Arial", kRowFontSize);
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(kNameX, kFirstNameY - drop);
    addChild(name);
    engine::Label* score =
        engine::Label::create(std::to_string(record.score), "Arial", kRowFontSize);
    // Anchored on the right, so scores of different lengths end at the same x.
    score->setAnchorPoint({1, 0.5f});
    score->setPosition(kScoreX, kFirstScoreY - drop);
    addChild(score);
}
