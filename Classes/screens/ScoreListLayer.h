#pragma once

#include "Classes/services/ScoreInfo.h"
#include "engine/scene/Layer.h"

#include <cstddef>
#include <vector>

// One list of the high-score screen: a panel with a row (name on the left, score on the right)
// for each of the first eight records, best at the top.
class ScoreListLayer : public engine::Layer {
public:
    // The list shows at most this many rows; a table may hold ten.
    static constexpr std::size_t kShownRows = 8;

    static ScoreListLayer* create();

    // The panel and the rows; a list of fewer records shows the rows there are. The records stay
    // the caller's.
    void createScoreList(std::vector<ScoreInfo*> records);
    void createBackground();

private:
    ScoreListLayer() = default;
    void createRow(std::size_t index, const ScoreInfo& record);
};
