#include "Classes/economy/DotBalance.h"

#include "Classes/services/DBUtil.h"

#include <sqlite3.h>

#include <cstdio>

namespace DotBalance {

bool write(int dotCount) {
    char sql[64];
    std::snprintf(sql, sizeof sql, "update dot_info set dot_count='%d'", dotCount);
    DBUtil::updateData(sql);
    return DBUtil::result == SQLITE_OK;
}

} // namespace DotBalance
