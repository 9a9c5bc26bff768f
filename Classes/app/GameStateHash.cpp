/*
 * Writes the running round and the saved data as one line of text, then reduces that text to a
 * 64-bit number that can be logged and compared. The round part is found by searching the running
 * scene for a play screen; the database part opens the connection, reads through DBUtil and closes
 * it again. The hash covers the text byte by byte, so any change of wording, spacing or order here
 * changes the hash of an unchanged game.
 */
#include "Classes/app/GameStateHash.h"

#include "Classes/board/BoardGeometry.h"
#include "Classes/board/GameAreaLayer.h"
#include "Classes/board/GameDotSprite.h"
#include "Classes/kit/KdLog.h"
#include "Classes/round/GameScene.h"
#include "Classes/services/DBUtil.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <sqlite3.h>

#include <cinttypes>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

// The play screen anywhere on the stage (a fade holds it a level deeper); null when none is.
const GameScene* findGameScene(const engine::Node* node) {
    // The node must not be null: the cast would accept it, but the loop below reads its children.
    // The search goes depth first and returns the first match.
    if (const auto* game = dynamic_cast<const GameScene*>(node))
        return game;
    for (const engine::Node* child : node->getChildren())
        if (const GameScene* game = findGameScene(child))
            return game;
    return nullptr;
}

// Each cell's colour, row by row from the bottom left; "-" where no dot lies.
std::string boardColors(const GameAreaLayer& board) {
    // Cell (row, column) is character row * 6 + column, so row 2, column 3 is character 15. Dots
    // whose indices lie off the grid are skipped, which keeps the write inside the string.
    std::string cells(std::size_t(BoardGeometry::kRows * BoardGeometry::kColumns), '-');
    for (const auto& dot : board.getDots()) {
        const int row = dot->getRowIndex();
        const int column = dot->getColumnIndex();
        if (row >= 0 && row < BoardGeometry::kRows && column >= 0 &&
            column < BoardGeometry::kColumns)
            cells[std::size_t(row * BoardGeometry::kColumns + column)] =
                char('0' + dot->getDotColorType());
    }
    return cells;
}

std::string roundState() {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    // There may be no running scene, for instance before the first one runs, and findGameScene
    // cannot take null.
    const GameScene* game = scene ? findGameScene(scene) : nullptr;
    if (!game)
        return "no round";
    std::string text = "mode " + std::to_string(game->getMode()) + " left " +
                       std::to_string(game->getRemaining()) + " score " +
                       std::to_string(game->getScore());
    if (const GameAreaLayer* board = game->getGameArea())
        text += " board " + boardColors(*board);
    return text;
}

// A count as the database gives it; "?" when it cannot be read.
std::string count(int (*read)()) {
    // The read has to come before the test, because DBUtil::result is shared and should hold the
    // outcome of this query.
    const int value = read();
    return DBUtil::result == SQLITE_OK ? std::to_string(value) : "?";
}

std::string topTen(int mode) {
    std::vector<ScoreInfo*> rows;
    DBUtil::getScoreDataInfo(mode, rows);
    std::string text;
    for (ScoreInfo* row : rows) {
        text += std::to_string(row->score) + ":" + row->player + ",";
        // The rows come back as heap objects that belong to this function, so each is freed once
        // its text is taken.
        delete row;
    }
    return text;
}

std::string databaseState() {
    std::error_code error;
    // Looking must not make a file where none is.
    if (DBUtil::sqliteFullPath.empty() || !std::filesystem::exists(DBUtil::sqliteFullPath, error))
        return "no database";
    // Paired with the closeDB below, so that looking leaves no extra open behind. When the open
    // fails there is no connection, and the function returns without closing.
    DBUtil::openSqlite();
    if (!DBUtil::pDB)
        return "database cannot be opened";
    std::string text = "balance " + count(DBUtil::getDotCount) + " props";
    // The order of the six getters fixes the order of the numbers in the text, and so it is part
    // of the hash.
    for (int (*read)() :
         {DBUtil::getEliminateOneColorDotPropCount, DBUtil::getEliminateOneDotPropCount,
          DBUtil::getStopTimePropCount, DBUtil::getRefreshDotPropCount,
          DBUtil::getRefreshDotToTwoColorPropCount, DBUtil::getMoveCountAddPropCount})
        text.append(" ").append(count(read));
    text += " classic " + topTen(0) + " arcade " + topTen(1);
    DBUtil::closeDB();
    return text;
}

} // namespace

std::string gameStateText() {
    return roundState() + "; " + databaseState();
}

std::uint64_t gameStateHash() {
    constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash = kOffsetBasis;
    for (const char c : gameStateText()) {
        // The cast matters where char is signed: a byte above 127, as in a player's name with
        // accents, would otherwise extend its sign into the upper 56 bits.
        hash ^= std::uint8_t(c);
        // Unsigned overflow wraps modulo 2^64, which the algorithm relies on.
        hash *= kPrime;
    }
    return hash;
}

void logGameState() {
    // The width of 016 keeps leading zeros, so the number has 16 digits whatever its value.
    KdLog("state %016" PRIx64, gameStateHash());
}
