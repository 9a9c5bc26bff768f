/*
 * Builds a play screen on a headless stage and gives tests its HUD controls, finger gestures and
 * stored dot count. The constructor fills the texture cache, sets up the database and only then
 * creates and runs the scene. The getters search the screen's children afresh by position, anchor
 * or tag, and the gestures pass through the harness, some of them followed by enough running time
 * for the animation they start.
 */
#include "tests/game/round/RoundFixture.h"

#include "Classes/app/GameResources.h"
#include "Classes/kit/KdTiledButton.h"
#include "Classes/round/GameScene.h"
#include "Classes/services/DBUtil.h"
#include "Classes/services/DatabaseFile.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "tests/support/SqliteFile.h"

namespace round_testing {

namespace {
// Seconds run after a tap that moves the pause panel, used for its way in and its way out.
constexpr float kSlideAndMore = 0.6f;
constexpr float kFallsRunOut = 1.0f;

// Both coordinates must match exactly, and the first matching child wins. Null means no label
// stands there.
engine::Label* labelAt(GameScene* game, const engine::Point& p) {
    for (engine::Node* child : game->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child);
            label && label->getPosition().x == p.x && label->getPosition().y == p.y)
            return label;
    return nullptr;
}

// The HUD button standing on the centre line with this anchor's x.
KdTiledButton* hudButton(GameScene* game, float anchorX) {
    for (engine::Node* child : game->getChildren())
        if (auto* button = dynamic_cast<KdTiledButton*>(child);
            button && button->getPosition().y == 860 && button->getAnchorPoint().x == anchorX)
            return button;
    return nullptr;
}
} // namespace

// The harness is a member declared before scriptedColors, so it is built first, and the scripted
// colours are in place before the body creates the play screen.
RoundFixture::RoundFixture(int mode, const ColorMap& map,
                           testing_support::GameHarness::Options options)
    : harness(options), scriptedColors(map) {
    engine::TextureCache& cache = engine::TextureCache::instance();
    for (const char* texture : GameResources::preloadTextures)
        cache.addImage(texture);
    DBUtil::initDB("images", DatabaseFile::kFileName);
    // The scene tree holds the screen; game is a plain pointer into it and is good only while that
    // screen lives.
    engine::Scene* scene = engine::Scene::create();
    game = GameScene::createGameScene(mode);
    scene->addChild(game);
    harness.run(scene);
}

engine::Label* RoundFixture::timeLabel() const {
    return labelAt(game, {217, 900});
}

engine::Label* RoundFixture::scoreLabel() const {
    return labelAt(game, {525, 900});
}

std::string RoundFixture::timeText() const {
    const engine::Label* label = timeLabel();
    return label ? label->getString() : "(no time label)";
}

std::string RoundFixture::scoreText() const {
    const engine::Label* label = scoreLabel();
    return label ? label->getString() : "(no score label)";
}

// Anchor x 1 puts the button's right edge on its position, so it lies to the left of it; the score
// button's anchor 0 puts it to the right.
KdTiledButton* RoundFixture::timeButton() const {
    return hudButton(game, 1);
}

KdTiledButton* RoundFixture::scoreButton() const {
    return hudButton(game, 0);
}

KdTiledButton* RoundFixture::pauseButton(int tag) const {
    return dynamic_cast<KdTiledButton*>(game->getChildByTag(tag));
}

void RoundFixture::drag(const std::vector<Cell>& cells) {
    std::vector<engine::Point> points;
    for (const Cell& cell : cells)
        points.push_back(board_testing::BoardFixture::centre(cell));
    harness.drag(points);
}

void RoundFixture::chain(const std::vector<Cell>& cells) {
    drag(cells);
    harness.advance(kFallsRunOut);
}

// The box is used as screen coordinates without conversion, which suits direct children of the
// play screen. A null button is ignored, so a missing one shows only in what fails to happen.
void RoundFixture::tap(const KdTiledButton* button) {
    if (!button)
        return;
    const engine::Rect box = button->boundingBox();
    harness.tap({box.getMidX(), box.getMidY()});
}

void RoundFixture::pause() {
    tap(timeButton());
    harness.advance(kSlideAndMore);
}

void RoundFixture::choose(int tag) {
    tap(pauseButton(tag));
    harness.advance(kSlideAndMore);
}

int RoundFixture::effectCount(const std::string& name) const {
    // The leading slash makes the whole file name match: "ic_time_tick" looks for
    // "/ic_time_tick.mp3", so asking for "tick" would not count it.
    const std::string file = "/" + name + ".mp3";
    int count = 0;
    for (const std::string& path : harness.playedEffects())
        count += path.ends_with(file);
    return count;
}

int RoundFixture::dotCountOnDisk() const {
    const std::vector<std::vector<std::string>> rows =
        testing_support::SqliteFile(DBUtil::sqliteFullPath).query("select dot_count from dot_info");
    // Anything but a single row with a single value gives -1, which no real count should equal.
    return rows.size() == 1 && rows[0].size() == 1 ? std::stoi(rows[0][0]) : -1;
}

} // namespace round_testing
