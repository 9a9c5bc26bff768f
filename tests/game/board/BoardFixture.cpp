/*
 * Puts a board with known dot colours on a running scene and plays it through touches. The
 * constructor scripts the colours, loads the pictures, installs a counting vibrate handler and
 * connects the board's callbacks to a journal, all before the scene runs. Tests then touch cells
 * by row and column, with a frame after each touch, and read the outcome from the journal, the
 * colour map, the played notes and counts of the board's children. Rows count from the bottom on
 * the board but from the top in a colour map, hence the 5 - row in both conversions.
 */
#include "tests/game/board/BoardFixture.h"

#include "Classes/board/BoardGeometry.h"
#include "Classes/board/DotImages.h"
#include "Classes/board/DotRandom.h"
#include "Classes/board/GameDotConnectionSprite.h"
#include "Classes/board/GameDotSprite.h"
#include "Classes/services/AudioConfigUtil.h"
#include "Classes/services/HostMethodTable.h"
#include "Classes/services/HostMethods.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"

namespace board_testing {

// The event is recorded before the hook runs, so a hook that reads the journal finds the score
// that set it off.
void BoardJournal::scoreAdded(int value) {
    events.push_back("score:" + std::to_string(value));
    points.push_back(value);
    if (onScore)
        onScore();
}

void BoardJournal::dotMoved() {
    events.push_back("move");
    if (onMove)
        onMove();
}

void BoardJournal::costDot(int kind) {
    events.push_back("cost:" + std::to_string(kind));
}

void BoardJournal::dismissTips() {
    events.push_back("dismiss");
}

void loadDotPictures() {
    engine::TextureCache& cache = engine::TextureCache::instance();
    for (int color = 0; color < 5; ++color) {
        for (int style = 0; style < 4; ++style) {
            cache.addImage(DotImages::dotImage(style, color));
            cache.addImage(DotImages::connectionImage(style, color));
        }
        cache.addImage(DotImages::selectedImage(color));
    }
}

// The map is written as it looks, top line first, but handed out from the bottom: row 0 reads
// map[5], so the last line's colours come first, left to right. Each character must be a digit
// from 0 to 4.
ScriptedColors::ScriptedColors(const ColorMap& map) {
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 6; ++column)
            script_.push_back(map[std::size_t(5 - row)][column] - '0');
    // The source captures this object, so the destructor has to clear it before the object is
    // gone.
    DotRandom::setSource([this] { return nextColor(); });
}

ScriptedColors::~ScriptedColors() {
    DotRandom::setSource({});
}

// Serves the starting map first, then nextColors, then the fallback taken modulo 5. The choice is
// made anew on each call, so colours a test adds to nextColors later are still used.
long ScriptedColors::nextColor() {
    std::deque<int>& from = !script_.empty() ? script_ : nextColors;
    if (from.empty())
        return long(fallback_() % 5);
    const int color = from.front();
    from.pop_front();
    return color;
}

BoardFixture::BoardFixture(const ColorMap& map, int style,
                           testing_support::GameHarness::Options options)
    : harness(options), scriptedColors(map) {
    loadDotPictures();
    AudioConfigUtil preferences;
    preferences.saveDotColorStyle(style);
    HostMethods::instance().define(HostMethodTable::kVibrate, [this](std::span<const int>) {
        ++vibrations;
        return 0;
    });

    engine::Scene* scene = engine::Scene::create();
    board = GameAreaLayer::create();
    board->setScoreAddedListener(&journal, &BoardJournal::scoreAdded);
    board->setDismissTipsCallback(&journal, &BoardJournal::dismissTips);
    board->setCostDotListener(&journal, &BoardJournal::costDot);
    board->setDotMoveCallback(&journal, &BoardJournal::dotMoved);
    scene->addChild(board);
    harness.run(scene);
}

BoardFixture::~BoardFixture() {
    // The handler captured this fixture, so it must leave the table before the fixture does.
    HostMethods::instance().undefine(HostMethodTable::kVibrate);
}

// Goes by the row and column each dot reports, not by its place in the list, and skips empty
// slots. Null when no dot reports that cell.
GameDotSprite* BoardFixture::dotAt(int row, int column) const {
    for (const engine::RefPtr<GameDotSprite>& dot : board->getDots())
        if (dot && dot->getRowIndex() == row && dot->getColumnIndex() == column)
            return dot.get();
    return nullptr;
}

engine::Point BoardFixture::centre(int row, int column) {
    return {BoardGeometry::cellX(column), BoardGeometry::cellY(row)};
}

void BoardFixture::down(const Cell& cell, int id) {
    harness.touchDown(id, centre(cell));
    harness.frame();
}

void BoardFixture::moveTo(const Cell& cell, int id) {
    harness.touchMove(id, centre(cell));
    harness.frame();
}

void BoardFixture::up(const Cell& cell, int id) {
    harness.touchUp(id, centre(cell));
    harness.frame();
}

// A single cell amounts to a tap. An empty path does nothing, which also keeps front and back
// valid.
void BoardFixture::drag(const std::vector<Cell>& cells, int id) {
    if (cells.empty())
        return;
    down(cells.front(), id);
    for (std::size_t i = 1; i < cells.size(); ++i)
        moveTo(cells[i], id);
    up(cells.back(), id);
}

void BoardFixture::tap(const Cell& cell, int id) {
    down(cell, id);
    up(cell, id);
}

void BoardFixture::settle() {
    harness.advance(1.5f);
}

// Same layout as the map given to the constructor, with '.' for a cell that has no dot.
std::array<std::string, 6> BoardFixture::colors() const {
    std::array<std::string, 6> map;
    for (int row = 0; row < 6; ++row) {
        std::string& line = map[std::size_t(5 - row)];
        for (int column = 0; column < 6; ++column) {
            const GameDotSprite* dot = dotAt(row, column);
            line += dot ? char('0' + dot->getDotColorType()) : '.';
        }
    }
    return map;
}

// Returns only the effects played since the last call, as bare names: audio/ic_dot_3.mp3 becomes
// ic_dot_3. notesSeen_ is an index into the harness's list, so it relies on that list only
// growing.
std::vector<std::string> BoardFixture::takeNotes() {
    const std::vector<std::string> played = harness.playedEffects();
    std::vector<std::string> notes;
    for (std::size_t i = notesSeen_; i < played.size(); ++i) {
        const std::string& path = played[i];
        const std::size_t slash = path.find_last_of('/');
        const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
        notes.push_back(name.substr(0, name.find('.')));
    }
    notesSeen_ = played.size();
    return notes;
}

// A dot marked eliminated is left out even while it is still a child of the board.
int BoardFixture::liveDotChildren() const {
    int count = 0;
    for (engine::Node* child : board->getChildren())
        if (auto* dot = dynamic_cast<GameDotSprite*>(child))
            count += dot->getDotState() != GameDotSprite::kEliminated;
    return count;
}

int BoardFixture::segmentChildren() const {
    int count = 0;
    for (engine::Node* child : board->getChildren())
        count += dynamic_cast<GameDotConnectionSprite*>(child) != nullptr;
    return count;
}

int BoardFixture::labelChildren() const {
    int count = 0;
    for (engine::Node* child : board->getChildren())
        count += dynamic_cast<engine::Label*>(child) != nullptr;
    return count;
}

} // namespace board_testing
