#pragma once

// The player's dot balance in the database, written on the play screen's connection.
namespace DotBalance {

// Writes the balance; false (logged by DBUtil) when the file did not take it.
bool write(int dotCount);

} // namespace DotBalance
