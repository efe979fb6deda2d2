/*
 * Reads tracks and serves them singly by id or as the list of those flagged in column 3; each pool
 * instance has its own rows.
 */
#include "startup/config/StaticMusicPool.h"

#include "startup/config/TableLookup.h"

StaticMusicVo::StaticMusicVo(const TableCells& c) {
    id = c.Int(0);
    name = c.Text(1);
    path = c.Text(2);
    inPlayList = c.Flag1(3);
}

const StaticMusicVo* StaticMusicPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticMusicVo& r) { return r.id == id; });
}

std::vector<const StaticMusicVo*> StaticMusicPool::GetPlayList() const {
    return TableLookup::AllMatches(datapool, [](const StaticMusicVo& r) { return r.inPlayList; });
}
