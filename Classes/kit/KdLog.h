#pragma once

// The game's console log: printf rules, a 16 384-byte buffer (longer messages are cut), the
// prefix "HueChain: " and a line break, on standard output.
void KdLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
