#pragma once

#include <string>

// One recorded score: made by the database's row reader, deleted by the owner of its list.
struct ScoreInfo {
    int score = 0;
    std::string player;
};
