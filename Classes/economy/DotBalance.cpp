/*
 * Reads and updates the stored dot balance through DBUtil. Each call leaves its outcome in the
 * shared DBUtil::result, so that must be checked before another DBUtil call replaces it.
 */
#include "Classes/economy/DotBalance.h"

#include "Classes/kit/KdLog.h"
#include "Classes/services/DBUtil.h"

#include <sqlite3.h>

#include <climits>
#include <cstdio>

namespace DotBalance {

std::optional<int> read() {
    const int dotCount = DBUtil::getDotCount();
    if (DBUtil::result == SQLITE_OK)
        return dotCount;
    KdLog("%s     [read] the balance cannot be read, 错误码:%d ，错误原因:%s", "DotBalance",
          DBUtil::result, DBUtil::errMsg.c_str());
    return std::nullopt;
}

bool write(int dotCount) {
    char sql[64];
    std::snprintf(sql, sizeof sql, "update dot_info set dot_count='%d'", dotCount);
    DBUtil::updateDotInfo(sql);
    return DBUtil::result == SQLITE_OK;
}

int plus(int balance, int dots) {
    // Testing the room left avoids the overflow itself: adding 100 to 2147483600 exceeds INT_MAX -
    // 100 and yields INT_MAX. The dots > 0 test comes first because subtracting a negative number
    // from INT_MAX would overflow.
    return dots > 0 && balance > INT_MAX - dots ? INT_MAX : balance + dots;
}

bool credit(int dots) {
    const std::optional<int> balance = read();
    return balance && write(plus(*balance, dots));
}

} // namespace DotBalance
