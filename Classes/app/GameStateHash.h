#pragma once

#include <cstdint>
#include <string>

// What a game has come to, for telling two runs apart: the round on the stage (its mode, the
// seconds or moves left, the score and the board's colours cell by cell) and what the database
// keeps (the balance, the six prop counts and both top tens). Nothing in it depends on when the
// round opened or on how long frames took, so two runs that played the same input to the same
// end give the same state.
std::string gameStateText();
// FNV-1a over gameStateText().
std::uint64_t gameStateHash();
// Logs "state <16 hex digits>" through KdLog: the last line of a run.
void logGameState();
