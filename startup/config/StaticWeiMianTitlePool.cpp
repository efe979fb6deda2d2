/*
 * Reads title looks by level and picks the best one reached, sharing the frame reader of the title
 * pool.
 */
#include "startup/config/StaticWeiMianTitlePool.h"

#include "startup/config/StaticTitlePool.h"

StaticWeiMianTitleVo::StaticWeiMianTitleVo(const TableCells& c) {
    titleId = c.Int(0);
    level = c.Int(1);
    icon = c.Text(2);
    ReadChatFrame(c, 3, duihuakuangIcon, duihuakuangIconZX, duihuakuangIconYX, duihuakuangIconYS);
    eft = c.Text(4);
    font = c.Text(5);
    fontBg = c.Text(6);
}

const StaticWeiMianTitleVo* StaticWeiMianTitlePool::GetStaticDataVo(int32_t id, int32_t level) const {
    const StaticWeiMianTitleVo* best = nullptr;
    // Scans all rows, so their order is free: with levels 1, 5 and 10, level 7 gives the row of 5.
    for (const StaticWeiMianTitleVo& r : datapool)
        if (r.titleId == id && r.level >= 1 && r.level <= level && (!best || r.level > best->level)) best = &r;
    return best;
}
