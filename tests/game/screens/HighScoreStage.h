#pragma once

#include "Classes/screens/HighScoreScene.h"
#include "tests/support/GameHarness.h"

#include <string>
#include <utility>
#include <vector>

class KdTiledButton;
class ScoreListLayer;

namespace engine {
class Sprite;
}

namespace screens_testing {

// A height on the screen where a drag touches no button.
inline constexpr float kSwipeY = 480;

// The high-score screen as the game reaches it: the database's path fixed (the fake host has
// placed the starter database there) and, unless told otherwise, every picture the splash loads
// in the texture cache. Tests set the tables up first, then open the screen.
class HighScoreStage {
public:
    explicit HighScoreStage(bool withSplashPictures = true,
                            testing_support::GameHarness::Options options = {});

    // The table (best_score or arcade_best_score) holds exactly these rows of score and player,
    // inserted in this order.
    void fillTable(const char* table, const std::vector<std::pair<int, std::string>>& rows) const;
    // The database folder made a file, so the screen's open fails.
    void makeDatabaseUnopenable() const;
    // The screen on the stage of a new scene, its first frame drawn.
    HighScoreScene* open();

    // The rows a list shows, top first, as "player score": row i's name at (142, 652 − 53i)
    // and its score at (490, 650 − 53i), in the list's own coordinates.
    static std::vector<std::string> rowsOf(const ScoreListLayer* list);
    // Labels of the list that are not in one of those rows' places.
    static int strayLabelCount(const ScoreListLayer* list);
    // The screen's button or sprite showing the picture ("ic_back.png"); null when none does.
    KdTiledButton* button(const std::string& picture) const;
    engine::Sprite* sprite(const engine::Node* parent, const std::string& picture) const;

    // A tap on the middle of a button.
    void tap(const KdTiledButton* button);
    // A drag at kSwipeY: down at the first x, a move to each next x, up at the last.
    void swipe(const std::vector<float>& xs);
    // The swipe and the lists' slides run out.
    void swipeAndSettle(const std::vector<float>& xs);
    // How often the button click has been played.
    int clicks() const;

    testing_support::GameHarness harness;
    HighScoreScene* screen = nullptr;
};

} // namespace screens_testing
