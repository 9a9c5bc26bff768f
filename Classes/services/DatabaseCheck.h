#pragma once

#include <string>

// A look at the database file when the game starts, before any screen uses it, so that a player
// whose scores and dots will not be kept hears why in one line. It only reads: a file in a bad
// state is left exactly as it is, to be mended or recovered by hand.
namespace DatabaseCheck {

// What is wrong with the database file at `path` for the game, in a few words ("is not a
// database (file is not a database)", "lacks the table dot_info", "is read-only"); empty when
// the game can keep its scores, dots and props there.
std::string problemWith(const std::string& path);

// Logs the problem of DBUtil's file in one line, naming the file and what the player loses;
// logs nothing when there is none.
void logProblemAtStart();

} // namespace DatabaseCheck
