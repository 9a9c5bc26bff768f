// What the high-score screen shows: its pictures, the title, and each mode's table as a list of
// at most eight rows, whatever the database holds or fails to hold.
#include "Classes/kit/KdTiledButton.h"
#include "Classes/screens/ScoreListLayer.h"
#include "Classes/services/DBUtil.h"
#include "engine/base/Ref.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tests/game/screens/HighScoreStage.h"
#include "tests/support/SqliteFile.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace screens_testing;

namespace {

using Rows = std::vector<std::pair<int, std::string>>;

// Counts the background loads delivered with a texture.
class LoadCounter : public engine::Ref {
public:
    // The new counter is autoreleased, so a caller who needs it beyond the current pool must
    // retain it, as the RefPtr in the picture test does.
    static LoadCounter* create() {
        auto* counter = new LoadCounter();
        counter->autorelease();
        return counter;
    }
    // Adds 1 for a real texture and 0 for null, so a load that ends without a picture is not
    // counted.
    void loaded(engine::Texture* texture) { delivered += texture != nullptr; }
    int delivered = 0;

private:
    LoadCounter() = default;
};

// `count` rows inserted worst first, so the list's order comes from the query's sort.
Rows ascending(int count) {
    // ascending(3) gives 100 P0, 110 P1 and 120 P2: scores rise with the index and none repeat, so
    // the expected order is unambiguous.
    Rows rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({100 + 10 * i, "P" + std::to_string(i)});
    return rows;
}

// The rows a list of `count` best-first records shows, as "player score".
std::vector<std::string> shownBestFirst(int count, std::size_t shown) {
    // Walks the same numbering from the top. For 12 records and 8 shown it runs from "P11 210"
    // down to "P4 140"; for 3 records it stops at "P0 100", and for 0 the loop never starts.
    std::vector<std::string> rows;
    for (int i = count - 1; i >= 0 && rows.size() < shown; --i)
        rows.push_back("P" + std::to_string(i) + " " + std::to_string(100 + 10 * i));
    return rows;
}

// The row counts lie below, at and above the limit of eight, and include an empty table. The pairs
// 12 and 3, then 3 and 12, would expose a list that read the other mode's table or took its length
// from it.
TEST(HighScoreSceneLists, EachTableShowsItsBestEightRowsOrTheRowsThereAre) {
    const struct {
        int classicRows;
        int arcadeRows;
    } cases[] = {{12, 3}, {3, 12}, {10, 8}, {0, 1}, {9, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("classic " + std::to_string(c.classicRows) + ", arcade " +
                     std::to_string(c.arcadeRows));
        HighScoreStage stage;
        // Both tables are filled before open(), because the lists are compared straight after it
        // with no further step to refresh them.
        stage.fillTable("best_score", ascending(c.classicRows));
        stage.fillTable("arcade_best_score", ascending(c.arcadeRows));
        HighScoreScene* screen = stage.open();
        EXPECT_EQ(HighScoreStage::rowsOf(screen->getClassicListLayer()),
                  shownBestFirst(c.classicRows, ScoreListLayer::kShownRows));
        EXPECT_EQ(HighScoreStage::rowsOf(screen->getArcadeListLayer()),
                  shownBestFirst(c.arcadeRows, ScoreListLayer::kShownRows));
        // A list with the right rows could still carry labels that belong to no row, so these are
        // counted separately.
        EXPECT_EQ(HighScoreStage::strayLabelCount(screen->getClassicListLayer()), 0);
        EXPECT_EQ(HighScoreStage::strayLabelCount(screen->getArcadeListLayer()), 0);
    }
}

TEST(HighScoreSceneLists, NamesAreShownAsStoredAndEachListReadsItsOwnTable) {
    HighScoreStage stage;
    // The rows cover a name with a quote mark, which would break SQL pasted together unescaped, an
    // empty name with score 0, a name outside ASCII and a tied score. The best row is inserted
    // second, so insertion order would not pass.
    stage.fillTable("best_score", {{250, "O'Neil"}, {990, "Ana"}, {0, ""}, {250, "李"}});
    stage.fillTable("arcade_best_score", {{41, "Arc"}});
    HighScoreScene* screen = stage.open();
    const std::vector<std::string> classic = HighScoreStage::rowsOf(screen->getClassicListLayer());
    ASSERT_EQ(classic.size(), 4u);
    EXPECT_EQ(classic[0], "Ana 990");
    // Two rows of one score come in either order.
    EXPECT_TRUE((classic[1] == "O'Neil 250" && classic[2] == "李 250") ||
                (classic[1] == "李 250" && classic[2] == "O'Neil 250"));
    // Rows read as player, space, score, so an empty name leaves the space in front of the 0.
    EXPECT_EQ(classic[3], " 0");
    EXPECT_EQ(HighScoreStage::rowsOf(screen->getArcadeListLayer()),
              std::vector<std::string>{"Arc 41"});
}

TEST(HighScoreSceneLists, TheScreenAndEachListStandWhereTheyBelong) {
    HighScoreStage stage;
    HighScoreScene* screen = stage.open();
    const struct {
        const char* picture;
        engine::Point position;
        engine::Point anchor;
    } pictures[] = {
        {"ic_game_background.png", {320, 480}, {0.5f, 0.5f}},
        {"ic_final_score.png", {320, 920}, {0.5f, 1}},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.picture);
        // The lookup is by picture name under the given node, so position and anchor are checked
        // on the sprite that really wears that picture.
        const engine::Sprite* found = stage.sprite(screen, p.picture);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->getPosition(), p.position);
        EXPECT_EQ(found->getAnchorPoint(), p.anchor);
    }
    engine::Label* title = screen->getScoreTitleLabel();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Local Classic Top Scores");
    EXPECT_EQ(title->getFontName(), "Arial");
    EXPECT_EQ(title->getFontSize(), 25);
    EXPECT_EQ(title->getPosition(), (engine::Point{320, 760}));
    EXPECT_EQ(title->getAnchorPoint(), (engine::Point{0.5f, 1}));

    const KdTiledButton* back = stage.button("ic_back.png");
    const KdTiledButton* global = stage.button("ic_global_score.png");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(back->getPosition(), (engine::Point{30, 874}));
    EXPECT_EQ(back->getAnchorPoint(), (engine::Point{0, 0.5f}));
    EXPECT_EQ(global->getPosition(), (engine::Point{320, 160}));
    EXPECT_EQ(global->getAnchorPoint(), (engine::Point{0.5f, 0.5f}));

    EXPECT_EQ(screen->getClassicListLayer()->getPosition(), (engine::Point{0, 0}));
    // The arcade list waits at 400 only until the first switch; after a switch there and back it
    // rests at 440, as the swipe tests expect.
    EXPECT_EQ(screen->getArcadeListLayer()->getPosition(), (engine::Point{400, 0}));
    for (const ScoreListLayer* list :
         {screen->getClassicListLayer(), screen->getArcadeListLayer()}) {
        const engine::Sprite* panel = stage.sprite(list, "ic_score_bg.png");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getPosition(), (engine::Point{320, 709}));
        EXPECT_EQ(panel->getAnchorPoint(), (engine::Point{0.5f, 1}));
        // The panel picture is stretched in height only, and with its anchor at the top edge it
        // grows downwards from y 709.
        EXPECT_EQ(panel->getScaleY(), 1.5f);
        EXPECT_EQ(panel->getScaleX(), 1.0f);
    }
    // Every row's name and score.
    for (engine::Node* child : screen->getClassicListLayer()->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            EXPECT_EQ(label->getFontName(), "Arial");
            EXPECT_EQ(label->getFontSize(), 30);
        }
}

// Two different failures must end alike: the screen opens, both lists are empty but keep their
// panel, and the controls still respond.
TEST(HighScoreSceneLists, WithoutItsTablesOrWithoutADatabaseTheScreenShowsEmptyLists) {
    const struct {
        const char* what;
        // A plain function pointer is enough since the lambdas capture nothing; the stage comes in
        // as an argument.
        void (*spoil)(const HighScoreStage& stage);
    } cases[] = {
        {"no tables",
         [](const HighScoreStage&) {
             testing_support::SqliteFile(DBUtil::sqliteFullPath)
                 .exec("drop table best_score; drop table arcade_best_score");
         }},
        {"cannot be opened", [](const HighScoreStage& stage) { stage.makeDatabaseUnopenable(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HighScoreStage stage;
        // Runs after the stage has been built, so there is a database to spoil, and before open(),
        // which is when the screen meets the damage.
        c.spoil(stage);
        HighScoreScene* screen = stage.open();
        for (const ScoreListLayer* list :
             {screen->getClassicListLayer(), screen->getArcadeListLayer()}) {
            // No rows and no stray labels together mean that nothing half built is left on the
            // list.
            EXPECT_TRUE(HighScoreStage::rowsOf(list).empty());
            EXPECT_EQ(HighScoreStage::strayLabelCount(list), 0);
            EXPECT_NE(stage.sprite(list, "ic_score_bg.png"), nullptr);
        }
        // The screen still works: the swipe switches and the back button leaves.
        stage.swipeAndSettle({400, 300});
        // The swipe from 400 to 300 is 100 units to the left, well past the 50 needed to switch.
        EXPECT_EQ(screen->getCurrentListIndex(), 1);
        stage.tap(stage.button("ic_back.png"));
        EXPECT_EQ(stage.clicks(), 1);
    }
}

// The buttons' pictures come late in the splash's loads, which may still be under way.
TEST(HighScoreSceneLists, PicturesTheCacheLacksAreLoadedByNameAndTheirLoadsStillComplete) {
    // Each button picture is tried in two states: unknown to the cache, and already requested but
    // perhaps not yet delivered when the screen asks for it.
    for (bool requested : {false, true}) {
        SCOPED_TRACE(requested ? "requested in the background" : "never requested");
        HighScoreStage stage(false);
        // Held here for the whole pass, so the counter is still there when late loads report to it
        // and when its total is read.
        const engine::RefPtr<LoadCounter> loads(LoadCounter::create());
        if (requested)
            for (const char* picture : {"ic_back.png", "ic_global_score.png"})
                engine::TextureCache::instance().addImageAsync(picture, loads.get(),
                                                               &LoadCounter::loaded);
        HighScoreScene* screen = stage.open();
        for (const char* picture : {"ic_back.png", "ic_global_score.png"})
            EXPECT_NE(stage.button(picture), nullptr) << picture;
        // These pictures are not requested in either pass, so they must be found by name both
        // times.
        for (const char* picture : {"ic_game_background.png", "ic_final_score.png"})
            EXPECT_NE(stage.sprite(screen, picture), nullptr) << picture;
        EXPECT_NE(stage.sprite(screen->getArcadeListLayer(), "ic_score_bg.png"), nullptr);
        // Deliveries may still be outstanding after open(), so they are waited for before
        // counting. Both requests must report a texture even though the screen needed the same
        // pictures in the meantime: 2 when requested, 0 when not.
        engine::TextureCache::instance().waitForPendingLoads();
        EXPECT_EQ(loads->delivered, requested ? 2 : 0);
    }
}

TEST(HighScoreSceneLists, TheDatabaseIsOpenWhileTheScreenIsOnTheStage) {
    HighScoreStage stage;
    EXPECT_EQ(DBUtil::pDB, nullptr);
    stage.open();
    EXPECT_NE(DBUtil::pDB, nullptr);
    // Taking the screen off the stage must itself close the database, with no scene change or back
    // button involved.
    stage.screen->removeFromParentAndCleanup(true);
    EXPECT_EQ(DBUtil::pDB, nullptr);
}

} // namespace
