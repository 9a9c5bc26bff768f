#include "tests/game/economy/EconomyStage.h"

#include "Classes/economy/DotNotEnoughDialogLayer.h"
#include "Classes/services/DBUtil.h"
#include "Classes/services/DatabaseFile.h"
#include "engine/base/Autoreleased.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "tests/support/SqliteFile.h"

#include <array>
#include <cstdlib>

namespace economy_testing {

namespace {
// Indexed by prop kind, so the order must match the switch in buyPropSuccesfullyCallback.
constexpr std::array<const char*, 6> kCountColumns{"eliminate_one_color_prop_count",
                                                   "eliminate_one_dot_prop",
                                                   "stop_time_prop_count",
                                                   "refresh_prop_count",
                                                   "refresh_to_two_color_prop_count",
                                                   "move_count_adds_prop_count"};
} // namespace

const char* countColumn(int kind) {
    // A kind outside 0 to 5 makes at() throw; a negative one turns into a huge index and throws
    // too.
    return kCountColumns.at(std::size_t(kind));
}

int packSize(int kind) {
    return kind == 4 ? 1 : 5;
}

std::string balanceLine(int dots) {
    return "You have - " + std::to_string(dots) + " dots";
}

PlayScreenStandIn* PlayScreenStandIn::create() {
    return engine::autoreleased(new PlayScreenStandIn(), &PlayScreenStandIn::init);
}

void PlayScreenStandIn::showBuyDotLayer(int kind) {
    // An open panel is removed first, so the tag lookup in EconomyStage::panel() can't find the
    // old one.
    if (getChildByTag(kPanelTag))
        removeChildByTag(kPanelTag, true);
    BuyDotLayer* panel = BuyDotLayer::create();
    panel->setTag(kPanelTag);
    // The panel starts to the side and slides in, so its buttons can't be tapped at their listed
    // places until the slide is over.
    panel->setPosition(960, 0);
    panel->setAnchorPoint({0.5f, 0.5f});
    panel->showBuyDotLayer(kind);
    panel->setBuyPropCallback(this, &PlayScreenStandIn::buyPropSuccesfullyCallback);
    addChild(panel);
}

void PlayScreenStandIn::buyPropSuccesfullyCallback(int kind) {
    // Noted before the range check, so reports also holds values that credit nothing, such as the
    // -1 sent by the done button.
    reports.push_back(kind);
    if (kind < 0 || kind >= int(kCountColumns.size()))
        return;
    const std::string column = countColumn(kind);
    // The stored count, as the play screen's getters read it.
    int stored = 0;
    switch (kind) {
    case 0:
        stored = DBUtil::getEliminateOneColorDotPropCount();
        break;
    case 1:
        stored = DBUtil::getEliminateOneDotPropCount();
        break;
    case 2:
        stored = DBUtil::getStopTimePropCount();
        break;
    case 3:
        stored = DBUtil::getRefreshDotPropCount();
        break;
    case 4:
        stored = DBUtil::getRefreshDotToTwoColorPropCount();
        break;
    default:
        stored = DBUtil::getMoveCountAddPropCount();
        break;
    }
    // A stored count of 3 becomes 8 for kind 0, whose pack holds 5, and 4 for kind 4, whose pack
    // holds 1.
    DBUtil::updateData("update dot_info set " + column + "='" +
                       std::to_string(stored + packSize(kind)) + "'");
}

EconomyStage::EconomyStage(testing_support::GameHarness::Options options) : harness(options) {
    // The harness member is already built here, and the database is opened before any node exists
    // that may read it.
    DBUtil::initDB(nullptr, DatabaseFile::kFileName);
    DBUtil::openSqlite();
    engine::Scene* scene = engine::Scene::create();
    playScreen = PlayScreenStandIn::create();
    scene->addChild(playScreen);
    harness.run(scene);
}

EconomyStage::~EconomyStage() {
    DBUtil::closeDB();
}

BuyDotLayer* EconomyStage::open(int kind) {
    playScreen->showBuyDotLayer(kind);
    // Half a second of game time lets the slide finish, so callers can tap the buttons straight
    // away.
    harness.advance(0.5f);
    return panel();
}

BuyDotLayer* EconomyStage::panel() const {
    return dynamic_cast<BuyDotLayer*>(playScreen->getChildByTag(PlayScreenStandIn::kPanelTag));
}

DotNotEnoughDialogLayer* EconomyStage::dialog() const {
    return harness.find<DotNotEnoughDialogLayer>();
}

std::string EconomyStage::balanceText() const {
    BuyDotLayer* open = panel();
    // Both a closed panel and a missing label end in a null pointer here, and so in an empty text.
    auto* label =
        open ? dynamic_cast<engine::Label*>(open->getChildByTag(BuyDotLayer::kDotCountLabelTag))
             : nullptr;
    return label ? label->getString() : "";
}

std::string EconomyStage::databasePath() const {
    return DatabaseFile::pathFor(DatabaseFile::kFileName);
}

void EconomyStage::setStoredBalance(int dots) {
    // There is no where clause, as dot_info is treated as a single-row table. Set the balance
    // before open() when the panel is to start from it.
    testing_support::SqliteFile(databasePath())
        .exec("update dot_info set dot_count=" + std::to_string(dots));
}

int EconomyStage::storedBalance() const {
    // The first at(0) picks the row and the second the column; an empty table makes the test throw
    // instead of reading as 0.
    return std::atoi(testing_support::SqliteFile(databasePath())
                         .query("select dot_count from dot_info")
                         .at(0)
                         .at(0)
                         .c_str());
}

int EconomyStage::storedCount(int kind) const {
    return std::atoi(testing_support::SqliteFile(databasePath())
                         .query(std::string("select ") + countColumn(kind) + " from dot_info")
                         .at(0)
                         .at(0)
                         .c_str());
}

} // namespace economy_testing
