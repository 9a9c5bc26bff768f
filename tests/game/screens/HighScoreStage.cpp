/*
 * Sets up the database behind the high-score screen, opens the screen in a new scene and reads
 * what it shows back from the node tree by texture key, position and anchor. The constructor fixes
 * the database path that fillTable and makeDatabaseUnopenable work on, and both have to run before
 * open for the screen to meet their effect. The button lookup, and so the taps built on it, need
 * the screen pointer that open stores. Taps and swipes go through the harness as touches, and
 * clicks are counted from the effects it has recorded.
 */
#include "tests/game/screens/HighScoreStage.h"

#include "Classes/app/GameResources.h"
#include "Classes/kit/KdTiledButton.h"
#include "Classes/screens/ScoreListLayer.h"
#include "Classes/services/DBUtil.h"
#include "Classes/services/DatabaseFile.h"
#include "engine/resources/Texture.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/SqliteFile.h"

#include <filesystem>
#include <fstream>

namespace screens_testing {

namespace {
constexpr float kSlidesRunOut = 0.5f;

// The slash keeps "ic_back.png" from matching a longer name that merely ends the same way. A null
// sprite counts as no match, so callers can pass a failed cast.
bool showsPicture(const engine::Sprite* sprite, const std::string& picture) {
    return sprite && sprite->getTexture() &&
           sprite->getTexture()->getKey().ends_with("/" + picture);
}

// Position and anchor must match exactly; the anchor separates left-aligned names (0) from
// right-aligned scores (1).
const engine::Label* labelAt(const ScoreListLayer* list, const engine::Point& p, float anchorX) {
    for (engine::Node* child : list->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child);
            label && label->getPosition() == p &&
            label->getAnchorPoint() == engine::Point{anchorX, 0.5f})
            return label;
    return nullptr;
}

engine::Point nameAt(std::size_t row) {
    return {142, 652 - 53 * float(row)};
}

// Scores stand two units below their names: in row 2 the name is at 546 and the score at 544.
engine::Point scoreAt(std::size_t row) {
    return {490, 650 - 53 * float(row)};
}
} // namespace

HighScoreStage::HighScoreStage(bool withSplashPictures,
                               testing_support::GameHarness::Options options)
    : harness(options) {
    if (withSplashPictures)
        for (const char* texture : GameResources::preloadTextures)
            engine::TextureCache::instance().addImage(texture);
    DBUtil::initDB("images", DatabaseFile::kFileName);
}

void HighScoreStage::fillTable(const char* table,
                               const std::vector<std::pair<int, std::string>>& rows) const {
    const testing_support::SqliteFile file(DBUtil::sqliteFullPath);
    file.exec(std::string("delete from ") + table);
    for (const auto& [score, player] : rows) {
        std::string quoted;
        // A quote inside an SQL string is doubled, so O'Neil is written as 'O''Neil'.
        for (char c : player)
            quoted += c == '\'' ? std::string("''") : std::string(1, c);
        file.exec(std::string("insert into ") + table + " values (" + std::to_string(score) +
                  ", '" + quoted + "')");
    }
}

void HighScoreStage::makeDatabaseUnopenable() const {
    const std::filesystem::path folder =
        std::filesystem::path(DBUtil::sqliteFullPath).parent_path();
    // The folder has to go first, because a file cannot be created under a name a folder still
    // holds.
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "not a folder";
}

HighScoreScene* HighScoreStage::open() {
    engine::Scene* scene = engine::Scene::create();
    screen = HighScoreScene::create();
    scene->addChild(screen);
    harness.run(scene);
    return screen;
}

std::vector<std::string> HighScoreStage::rowsOf(const ScoreListLayer* list) {
    std::vector<std::string> rows;
    // The list ends at the first row lacking its name or score, so rows below a gap are not
    // reported; strayLabelCount counts their labels instead.
    for (std::size_t i = 0;; ++i) {
        const engine::Label* name = labelAt(list, nameAt(i), 0);
        const engine::Label* score = labelAt(list, scoreAt(i), 1);
        if (!name || !score)
            return rows;
        rows.push_back(name->getString() + " " + score->getString());
    }
}

int HighScoreStage::strayLabelCount(const ScoreListLayer* list) {
    const std::size_t rows = rowsOf(list).size();
    int labels = 0;
    for (engine::Node* child : list->getChildren())
        labels += dynamic_cast<engine::Label*>(child) != nullptr;
    // Three full rows and a lone fourth name give 7 - 6 = 1.
    return labels - int(2 * rows);
}

KdTiledButton* HighScoreStage::button(const std::string& picture) const {
    for (engine::Node* child : screen->getChildren())
        if (auto* found = dynamic_cast<KdTiledButton*>(child); showsPicture(found, picture))
            return found;
    return nullptr;
}

engine::Sprite* HighScoreStage::sprite(const engine::Node* parent,
                                       const std::string& picture) const {
    for (engine::Node* child : parent->getChildren())
        if (auto* found = dynamic_cast<engine::Sprite*>(child);
            showsPicture(found, picture) && !dynamic_cast<KdTiledButton*>(child))
            return found;
    return nullptr;
}

void HighScoreStage::tap(const KdTiledButton* button) {
    if (!button)
        return;
    // The box is in the parent's coordinates and is used unconverted, which suits a screen
    // standing at the stage's origin.
    const engine::Rect box = button->boundingBox();
    harness.tap({box.getMidX(), box.getMidY()});
}

void HighScoreStage::swipe(const std::vector<float>& xs) {
    std::vector<engine::Point> points;
    for (float x : xs)
        points.push_back({x, kSwipeY});
    harness.drag(points);
}

void HighScoreStage::swipeAndSettle(const std::vector<float>& xs) {
    swipe(xs);
    harness.advance(kSlidesRunOut);
}

int HighScoreStage::clicks() const {
    int count = 0;
    for (const std::string& path : harness.playedEffects())
        count += path.ends_with("/ic_button.mp3");
    return count;
}

} // namespace screens_testing
