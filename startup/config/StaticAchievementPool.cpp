/*
 * Builds achievement rows from table cells and finds them by scanning the pool. The constructor
 * regroups some rows, so lookups by type or group see the changed values, not those of the table.
 * The group lookup also asks ConfigGameState about owned titles, so its result can change while
 * the game runs.
 */
#include "startup/config/StaticAchievementPool.h"

#include "startup/config/ConfigGameState.h"
#include "startup/config/TableLookup.h"

StaticAchievementVo::StaticAchievementVo(const TableCells& c) {
    id = c.Int(0);
    groupId = c.Int(1);
    type = c.Int(2);
    c.IntPair(3, param1, targetNum);
    reward = c.Text(4);
    name = c.Text(5);
    desc = c.Text(6);
    icon = c.Text(7);
    titleId = c.Int(8);
    // The later achievements of kind 36 are listed under series 6, one kind per former series.
    if (type == 36 && id >= 10290) {
        // The type must be taken from groupId before that is overwritten: id 10300 of kind 36 in
        // group 20 becomes type 1020 in group 6.
        type = groupId + 1000;
        groupId = 6;
    }
}

const StaticAchievementVo* StaticAchievementPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticAchievementVo& r) { return r.id == id; });
}

const StaticAchievementVo* StaticAchievementPool::GetStaticDataVoByTitle(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticAchievementVo& r) { return r.titleId == id; });
}

std::vector<const StaticAchievementVo*> StaticAchievementPool::GetStaticDataVoByType(int32_t type) const {
    return TableLookup::AllMatches(datapool, [&](const StaticAchievementVo& r) { return r.type == type; });
}

std::vector<const StaticAchievementVo*> StaticAchievementPool::GetStaticDataVoByGroup(int32_t group) const {
    // Kinds 1020 to 1028 of series 6, each bound to the title it needs.
    static constexpr int32_t kTitleOfKind[] = {100035, 100087, 100088, 100089, 100090, 100091, 100092, 100093, 100094};
    return TableLookup::AllMatches(datapool, [&](const StaticAchievementVo& r) {
        if (r.groupId != group) return false;
        if (group != 6 || r.type < 1020 || r.type > 1028) return true;
        // The range test above keeps the index within the nine titles: type 1022 reads entry 2,
        // title 100088. Widening the range needs a title for each added kind.
        return ConfigGameState::OwnsChengHao(kTitleOfKind[r.type - 1020]);
    });
}
