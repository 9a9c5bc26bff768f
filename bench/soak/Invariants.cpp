/*
 * Judges a running game between gestures and answers with the first fault found as text, an empty
 * string meaning none. Control enters at check, which splits on what is on the stage: a fade is
 * only timed, while a screen at rest gets the screen count and the database connection checked
 * before the rules of its own kind, for a round or the high-score lists. The board and score of
 * the last round and the fade last seen are kept between calls, so one object has to serve a whole
 * run. The rules on chains and connections assume that all fingers are up. describe is separate
 * and puts the same state into words for a report.
 */
#include "bench/soak/Invariants.h"

#include "Classes/app/SplashScene.h"
#include "Classes/board/BoardGeometry.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/board/GameDotConnectionSprite.h"
#include "Classes/board/GameDotSprite.h"
#include "Classes/economy/BuyDotLayer.h"
#include "Classes/economy/DotNotEnoughDialogLayer.h"
#include "Classes/menus/HomeLayer.h"
#include "Classes/round/GameMode.h"
#include "Classes/round/GameOverLayer.h"
#include "Classes/round/GameScene.h"
#include "Classes/screens/HighScoreScene.h"
#include "Classes/screens/ScoreListLayer.h"
#include "Classes/screens/SettingScene.h"
#include "Classes/services/DBUtil.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tests/support/GameHarness.h"
#include "tests/support/SqliteFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace soak {

namespace {

// How far the time or moves left may stand above the round's starting limit, in both modes: with a
// limit of 30, 35 passes and 36 is a fault.
constexpr int kExtraTime = 5;
// The game's longest fade is 1.0 s; one still running after twice that never ends.
constexpr unsigned long kLongestFadeFrames = 120;

// A fade is itself the running scene while it lasts, so the type of that scene tells. With no
// running scene the cast gives null, which counts as no transition.
bool inTransition(testing_support::GameHarness& harness) {
    return dynamic_cast<engine::TransitionFade*>(harness.runningScene()) != nullptr;
}

// Sums instances, not kinds, so two home layers count as 2 just as a home layer beside a play
// screen does.
int screenCount(testing_support::GameHarness& harness) {
    return int(harness.findAll<SplashScene>().size() + harness.findAll<HomeLayer>().size() +
               harness.findAll<GameScene>().size() + harness.findAll<SettingScene>().size() +
               harness.findAll<HighScoreScene>().size());
}

// Both conditions are needed: a dot may have no action running and still be in another state than
// resting. Slots are dereferenced unchecked, so checkBoard calls this only after its loop has
// ruled out empty ones.
bool isSettled(const GameAreaLayer* board) {
    for (const auto& dot : board->getDots())
        if (dot->numberOfRunningActions() > 0 || dot->getDotState() != GameDotSprite::kResting)
            return false;
    return true;
}

std::string checkBoard(const GameAreaLayer* board) {
    const auto& dots = board->getDots();
    if (dots.size() != std::size_t(BoardGeometry::kDotCount))
        return "the board holds " + std::to_string(dots.size()) + " dots";
    // One flag for each cell. Because the number of dots was checked first and no cell may be
    // taken twice, passing the loop also means that no cell is left without a dot.
    std::array<bool, BoardGeometry::kDotCount> taken{};
    for (std::size_t slot = 0; slot < dots.size(); ++slot) {
        const GameDotSprite* dot = dots[slot].get();
        if (!dot)
            return "slot " + std::to_string(slot) + " is empty";
        if (dot->getParent() != board)
            return "the dot of slot " + std::to_string(slot) + " is not on the board";
        if (dot->getDotIndexInDotsArray() != int(slot))
            return "the dot of slot " + std::to_string(slot) + " thinks it is in slot " +
                   std::to_string(dot->getDotIndexInDotsArray());
        const int row = dot->getRowIndex();
        const int column = dot->getColumnIndex();
        if (row < 0 || row >= BoardGeometry::kRows || column < 0 ||
            column >= BoardGeometry::kColumns)
            return "the dot of slot " + std::to_string(slot) + " is off the grid";
        // Cells are numbered row by row: with six columns, row 2 column 3 is cell 15. The range
        // check above has to come first, since a row or column off the grid would index outside
        // the array or land on another cell's flag.
        bool& cell = taken[std::size_t(row * BoardGeometry::kColumns + column)];
        if (cell)
            return "two dots on row " + std::to_string(row) + " column " + std::to_string(column);
        cell = true;
    }
    // This holds even while dots are still moving, unlike the list of selected dots, which is
    // looked at only once the board has settled.
    if (board->getCurrentDot() || board->getSelectedDotConnection())
        return "a chain is under way with every finger up";
    // Falling or vanishing dots are rightly away from their cells, so the remaining rules wait for
    // a check that finds the board at rest.
    if (!isSettled(board))
        return "";
    for (const auto& dot : dots) {
        // The small tolerance absorbs float rounding left by the moves; a dot a whole pixel off is
        // still caught.
        const engine::Point at = dot->getPosition();
        if (std::fabs(at.x - BoardGeometry::cellX(dot->getColumnIndex())) > 0.01f ||
            std::fabs(at.y - BoardGeometry::cellY(dot->getRowIndex())) > 0.01f)
            return "a settled dot of row " + std::to_string(dot->getRowIndex()) + " column " +
                   std::to_string(dot->getColumnIndex()) + " stands off its cell";
    }
    if (!board->getSelectedDots().empty())
        return "a settled board keeps a chain";
    // Only direct children of the board are looked at, which is where a segment would be found.
    for (engine::Node* child : board->getChildren())
        if (dynamic_cast<GameDotConnectionSprite*>(child))
            return "a settled board shows a segment of a chain";
    return "";
}

// The database connection is the play screen's and the high-score screen's while they are on the
// stage; no other screen holds it open.
std::string checkConnection(testing_support::GameHarness& harness) {
    const bool holder = harness.find<GameScene>() || harness.find<HighScoreScene>();
    // The rule is checked both ways, closed under a holder and open without one. During a fade it
    // isn't checked at all, because check returns before reaching it.
    if (holder && !DBUtil::pDB)
        return "the database is closed under a screen that reads it";
    if (!holder && DBUtil::pDB)
        return "the database is left open with no screen that reads it";
    return "";
}

std::size_t rowsOnDisk(const char* table) {
    // The count is asked of the file by its path, not through the game's own connection, so the
    // lists are compared with what was really stored. An answer of other than one row counts as 0.
    const std::vector<std::vector<std::string>> rows =
        testing_support::SqliteFile(DBUtil::sqliteFullPath)
            .query(std::string("select count(*) from ") + table);
    return rows.size() == 1 ? std::size_t(std::atoi(rows[0][0].c_str())) : 0;
}

// A list built once: one panel and a name and a score for each row of its table up to eight.
std::string checkList(const ScoreListLayer* list, const char* table) {
    std::size_t panels = 0;
    std::size_t labels = 0;
    for (engine::Node* child : list->getChildren()) {
        panels += dynamic_cast<engine::Sprite*>(child) != nullptr;
        labels += dynamic_cast<engine::Label*>(child) != nullptr;
    }
    // Three rows ask for 6 labels and twenty rows, cut to eight, for 16; an empty table asks for
    // the panel alone.
    const std::size_t rows = std::min(rowsOnDisk(table), ScoreListLayer::kShownRows);
    if (panels != 1 || labels != 2 * rows)
        return std::string("the list of ") + table + " holds " + std::to_string(panels) +
               " panels and " + std::to_string(labels) + " labels for " + std::to_string(rows) +
               " rows";
    return "";
}

// The lists at rest stand where the list on show puts them, and the title names it.
std::string checkHighScores(testing_support::GameHarness& harness, HighScoreScene* screen) {
    if (harness.findAll<ScoreListLayer>(screen).size() != 2)
        return std::to_string(harness.findAll<ScoreListLayer>(screen).size()) +
               " score lists on the high-score screen";
    const ScoreListLayer* classic = screen->getClassicListLayer();
    const ScoreListLayer* arcade = screen->getArcadeListLayer();
    // Index 1 is the arcade list; any other index is held to the classic title and places.
    const bool onArcade = screen->getCurrentListIndex() == 1;
    if (screen->getScoreTitleLabel()->getString() !=
        (onArcade ? "Local Arcade Top Scores" : "Local Classic Top Scores"))
        return "the title says \"" + screen->getScoreTitleLabel()->getString() + "\" over list " +
               std::to_string(screen->getCurrentListIndex());
    // While either list slides, both may be anywhere between their places, so positions are
    // compared only when neither has an action running.
    if (classic->numberOfRunningActions() == 0 && arcade->numberOfRunningActions() == 0) {
        const float classicX = classic->getPositionX();
        const float arcadeX = arcade->getPositionX();
        // The comparison is exact, so a slide must end precisely on its target. With the classic
        // list on show the arcade list may rest at either 400 or 440; with the arcade list on show
        // the classic one has the single place -440.
        const bool inPlace = onArcade ? classicX == -440 && arcadeX == 0
                                      : classicX == 0 && (arcadeX == 400 || arcadeX == 440);
        if (!inPlace || classic->getPositionY() != 0 || arcade->getPositionY() != 0)
            return "the lists rest at " + std::to_string(classicX) + " and " +
                   std::to_string(arcadeX) + " with list " +
                   std::to_string(screen->getCurrentListIndex()) + " on show";
    }
    // The contents don't depend on the slide, so they are compared with their tables even while
    // the lists move.
    if (std::string fault = checkList(classic, "best_score"); !fault.empty())
        return fault;
    return checkList(arcade, "arcade_best_score");
}

} // namespace

GameScene* Invariants::playScreen(testing_support::GameHarness& harness) {
    return inTransition(harness) ? nullptr : harness.find<GameScene>();
}

std::string Invariants::check(testing_support::GameHarness& harness) {
    if (inTransition(harness)) {
        // Letting go of the board here and on the other screens means the next round starts with
        // no score to be compared against.
        board_ = nullptr;
        return checkFade(harness);
    }
    // Forgetting the finished fade releases its scene and makes the next one start its own count.
    fade_ = nullptr;
    if (screenCount(harness) != 1)
        return std::to_string(screenCount(harness)) + " screens are running";
    if (std::string fault = checkConnection(harness); !fault.empty())
        return fault;
    GameScene* game = playScreen(harness);
    if (!game) {
        board_ = nullptr;
        if (HighScoreScene* scores = harness.find<HighScoreScene>())
            return checkHighScores(harness, scores);
        return "";
    }
    return checkRound(harness, game);
}

std::string Invariants::checkFade(testing_support::GameHarness& harness) {
    const unsigned long frame = engine::Director::instance().getTotalFrames();
    // The count runs from the first check that saw this fade, not from its real start. Holding the
    // scene keeps its address from being reused, so a new fade can't be mistaken for the old one.
    // First seen at frame 500, it passes at frame 620 and is a fault at 621.
    if (harness.runningScene() != fade_.get()) {
        fade_ = harness.runningScene();
        fadeSince_ = frame;
    }
    if (frame - fadeSince_ > kLongestFadeFrames)
        return "a fade has run for " + std::to_string(frame - fadeSince_) + " frames";
    return "";
}

std::string Invariants::checkRound(testing_support::GameHarness& harness, GameScene* game) {
    const std::size_t buyPanels = harness.findAll<BuyDotLayer>(game).size();
    const std::size_t endPanels = harness.findAll<GameOverLayer>(game).size();
    if (buyPanels > 1 || endPanels > 1)
        return "stale panels: " + std::to_string(buyPanels) + " purchase, " +
               std::to_string(endPanels) + " end";
    // The two panels exclude each other, a purchase needs a paused round, and an end panel needs
    // nothing left to play.
    if (buyPanels == 1 && endPanels == 1)
        return "a purchase panel over an ended round";
    if (buyPanels == 1 && !game->getIsPaused())
        return "a purchase panel over a running round";
    if (endPanels == 1 && game->getRemaining() > 0)
        return "an end panel over a round with time or moves left";

    const int limit =
        game->getMode() == GameMode::kArcade ? GameMode::kArcadeMoves : GameMode::kClassicSeconds;
    if (game->getRemaining() < 0 || game->getRemaining() > limit + kExtraTime)
        return "remaining " + std::to_string(game->getRemaining()) + " out of range";
    if (game->getScore() < 0)
        return "a negative score";
    GameAreaLayer* board = game->getGameArea();
    // Scores are compared only on the same board: a fall from 40 to 30 there is a fault, while a
    // restart brings a new board and may begin again at 0. Both values are stored only after this
    // test, so a fallen score doesn't become the new measure.
    if (board == board_.get() && game->getScore() < score_)
        return "the score fell from " + std::to_string(score_) + " to " +
               std::to_string(game->getScore());
    board_ = board;
    score_ = game->getScore();
    return board ? checkBoard(board) : "";
}

// Has to work on a broken state too, so it looks screens up directly, also during a transition,
// and lists whatever it finds instead of expecting one.
std::string Invariants::describe(testing_support::GameHarness& harness) {
    std::ostringstream text;
    text << "scene: " << (inTransition(harness) ? "transition" : "settled");
    if (harness.find<SplashScene>())
        text << " splash";
    if (harness.find<HomeLayer>())
        text << " home";
    if (harness.find<SettingScene>())
        text << " settings";
    if (harness.find<HighScoreScene>())
        text << " high-scores";
    if (GameScene* game = harness.find<GameScene>()) {
        text << " play(mode " << game->getMode() << ", remaining " << game->getRemaining()
             << ", score " << game->getScore() << ", paused " << game->getIsPaused()
             << ", purchase panel " << (harness.find<BuyDotLayer>(game) != nullptr)
             << ", end panel " << (harness.find<GameOverLayer>(game) != nullptr) << ")";
        if (harness.find<DotNotEnoughDialogLayer>(game))
            text << "\nthe not-enough-dots dialog is up";
        // The balance is found by its tag; if there is no such child or it isn't a label, the line
        // is left out.
        if (BuyDotLayer* panel = harness.find<BuyDotLayer>(game))
            if (const auto* balance = dynamic_cast<engine::Label*>(
                    panel->getChildByTag(BuyDotLayer::kDotCountLabelTag)))
                text << "\npurchase panel at " << panel->getPosition().x << " shows \""
                     << balance->getString() << '"';
        if (GameAreaLayer* board = game->getGameArea()) {
            text << "\nboard (status " << board->getStatus() << ", chain "
                 << board->getSelectedDots().size() << "):";
            // Dots are written as row,column:colour, so 2,3:4 is colour 4 on row 2 column 3. Empty
            // slots are skipped, so after one the place in the text no longer gives the slot.
            for (const auto& dot : board->getDots())
                if (dot)
                    text << ' ' << dot->getRowIndex() << ',' << dot->getColumnIndex() << ':'
                         << dot->getDotColorType();
        }
    }
    return text.str();
}

} // namespace soak
