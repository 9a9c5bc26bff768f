/*
 * Plays a one-colour round to its real end and lets tests prepare and inspect what surrounds it.
 * Values the end panel should show go into the tables before endRound, and plannedScore tells
 * which score endRound will reach for the same chainDots. The disk helpers open
 * DBUtil::sqliteFullPath through SqliteFile at each call. The panel lookups walk the children
 * afresh each time and give null, or a placeholder text, while no panel is up.
 */
#include "tests/game/round/GameOverFixture.h"

#include "Classes/board/BoardTables.h"
#include "Classes/kit/KdTiledButton.h"
#include "Classes/round/GameOverLayer.h"
#include "Classes/round/GameScene.h"
#include "Classes/services/DBUtil.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Label.h"
#include "tests/support/SqliteFile.h"

namespace round_testing {

namespace {
// The classic clock starts at 60 and loses one a second, so 61 leaves a second over after it
// reaches 0.
constexpr float kRoundOutlasted = 61.0f;
constexpr int kArcadeChainsOfTwo = GameMode::kArcadeMoves - 1;

// The slash in `picture` ties the match to the start of the file name: "/ic_back.png" fits in any
// folder, but a longer name with the same ending does not match.
KdTiledButton* buttonOf(GameOverLayer* panel, const std::string& picture) {
    if (!panel)
        return nullptr;
    for (engine::Node* child : panel->getChildren())
        if (auto* button = dynamic_cast<KdTiledButton*>(child);
            button && button->getTexture() && button->getTexture()->getKey().ends_with(picture))
            return button;
    return nullptr;
}
} // namespace

GameOverFixture::GameOverFixture(int mode, testing_support::GameHarness::Options options)
    : RoundFixture(mode, kOneColor, options) {
    // An arcade round chains 29 * 2 + 3 = 61 dots over the same cells, and a replacement of
    // another colour could break the next chain.
    scriptedColors.nextColors.assign(2000, 0);
}

int GameOverFixture::plannedScore(int mode, int chainDots) {
    if (mode == GameMode::kArcade)
        return kArcadeChainsOfTwo * BoardTables::pointsForDots(2) + BoardTables::pointsForDots(3);
    return chainDots > 0 ? BoardTables::pointsForDots(chainDots) : 0;
}

void GameOverFixture::endRound(int chainDots) {
    if (game->getMode() == GameMode::kArcade) {
        for (int move = 0; move < kArcadeChainsOfTwo; ++move)
            chain({{0, 0}, {0, 1}});
        // This chain spends the last move, which ends the round with no clock to wait for.
        chain({{0, 0}, {0, 1}, {0, 2}});
        return;
    }
    std::vector<Cell> cells;
    for (int row = 0; row < chainDots; ++row)
        cells.push_back({0, row});
    if (!cells.empty())
        chain(cells);
    harness.advance(kRoundOutlasted);
}

const char* GameOverFixture::tableOf(int mode) {
    return mode == GameMode::kClassic ? "best_score" : "arcade_best_score";
}

// Rows go in by list order: {90, 80} becomes (90, 'Row0') and (80, 'Row1'), and an empty list
// leaves the table empty.
void GameOverFixture::fillTable(const char* table, const std::vector<int>& scores) const {
    const testing_support::SqliteFile file(DBUtil::sqliteFullPath);
    file.exec(std::string("delete from ") + table);
    for (std::size_t i = 0; i < scores.size(); ++i)
        file.exec(std::string("insert into ") + table + " values (" + std::to_string(scores[i]) +
                  ", 'Row" + std::to_string(i) + "')");
}

std::vector<std::string> GameOverFixture::rowsOf(const char* table) const {
    std::vector<std::string> rows;
    for (const auto& row : testing_support::SqliteFile(DBUtil::sqliteFullPath)
                               .query(std::string("select best_score, player from ") + table +
                                      " order by best_score desc, rowid"))
        rows.push_back(row.at(0) + " " + row.at(1));
    return rows;
}

// With no where clause the update sets whatever row there is, and a table without a row stays
// without one.
void GameOverFixture::setDotCountOnDisk(int dots) const {
    testing_support::SqliteFile(DBUtil::sqliteFullPath)
        .exec("update dot_info set dot_count=" + std::to_string(dots));
}

GameOverLayer* GameOverFixture::panel() const {
    for (engine::Node* child : game->getChildren())
        if (auto* layer = dynamic_cast<GameOverLayer*>(child))
            return layer;
    return nullptr;
}

// Coordinates are compared exactly, so `p` must be the very position the label was given.
engine::Label* GameOverFixture::panelLabel(const engine::Point& p) const {
    if (GameOverLayer* layer = panel())
        for (engine::Node* child : layer->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child);
                label && label->getPosition().x == p.x && label->getPosition().y == p.y)
                return label;
    return nullptr;
}

std::string GameOverFixture::panelText(const engine::Point& p) const {
    const engine::Label* label = panelLabel(p);
    return label ? label->getString() : "(no label)";
}

KdTiledButton* GameOverFixture::backButton() const {
    return buttonOf(panel(), "/ic_back.png");
}

KdTiledButton* GameOverFixture::playAgainButton() const {
    return buttonOf(panel(), "/ic_play_gain.png");
}

std::vector<std::string> GameOverFixture::submissions() {
    std::vector<std::string> calls;
    for (const std::string& call : harness.hostMethods().calls())
        if (call.starts_with("submitScore("))
            calls.push_back(call);
    return calls;
}

} // namespace round_testing
