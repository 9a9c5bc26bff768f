#pragma once

#include <optional>

// The player's dot balance in the database, read and written on the play screen's connection.
namespace DotBalance {

// The balance on disk; nothing (logged) when it cannot be read, which is not a balance of 0.
std::optional<int> read();

// Writes the balance; false (logged by DBUtil) when the file did not take it, as when dot_info
// has no row to hold it.
bool write(int dotCount);

// The balance with `dots` more, held at the most an int holds rather than wrapped round to a
// debt.
int plus(int balance, int dots);

// Adds `dots` to the balance on disk; false (logged) when it could not be read, and then
// nothing is written over it, or when the file did not take the new one.
bool credit(int dots);

} // namespace DotBalance
