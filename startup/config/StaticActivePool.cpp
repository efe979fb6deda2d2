/*
 * Turns activity rows into StaticActiveVo and picks them by id, type, week, day or recharge total.
 * The lookups scan one datapool, and week is compared as a week, a day or a recharge total
 * depending on the lookup. GetStaticLeiChongVo also uses the id lookup to add rows not yet
 * reached.
 */
#include "startup/config/StaticActivePool.h"

#include "startup/config/TableLookup.h"

StaticActiveVo::StaticActiveVo(const TableCells& c) {
    id = c.Int(0);
    activeType = c.Int(1);
    param = TableCells::IntListOf(c.At(2), '|', 2);
    reward = c.Text(3);
    desc = c.Text(4);
    week = c.Int(5);
    icon = c.Text(6);
    dangci = c.Int(7);
}

const StaticActiveVo* StaticActivePool::GetStaticDataVoById(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticActiveVo& r) { return r.id == id; });
}

std::vector<const StaticActiveVo*> StaticActivePool::GetStaticDataVo(int32_t activeType, int32_t week) const {
    return TableLookup::AllMatches(datapool, [&](const StaticActiveVo& r) { return r.activeType == activeType && (r.week == week || r.week == 0); });
}

std::vector<const StaticActiveVo*> StaticActivePool::GetStaticDataVoByType(int32_t activeType) const {
    return TableLookup::AllMatches(datapool, [&](const StaticActiveVo& r) { return r.activeType == activeType; });
}

// Here week serves as a day number: day 3 keeps rows with week 3, 4 and later.
std::vector<const StaticActiveVo*> StaticActivePool::GetStaticQianDaoVo(int32_t activeType, int32_t day) const {
    return TableLookup::AllMatches(datapool, [&](const StaticActiveVo& r) { return r.activeType == activeType && r.week >= day; });
}

std::vector<const StaticActiveVo*> StaticActivePool::GetStaticLeiChongVo(int32_t pay, int32_t dangci) const {
    std::vector<const StaticActiveVo*> rows;
    if (dangci == 0) return rows;
    // For type 7, week holds the recharge total that a row asks for.
    rows = TableLookup::AllMatches(
        datapool, [&](const StaticActiveVo& r) { return r.activeType == 7 && r.week <= pay && r.dangci == dangci; });
    // Tier 1 starts at 15 + 5986 = 6001 and tier 2 at 6016; ids without a row are skipped.
    if (rows.empty()) {
        // Nothing reached yet: the tier's first three rows, numbered in blocks of 15 per tier.
        for (int32_t k = 5986; k <= 5988; ++k)
            if (const StaticActiveVo* r = GetStaticDataVoById(15 * dangci + k)) rows.push_back(r);
        return rows;
    }
    // Both follow-ups are counted from the same last reached row.
    const int32_t last = rows.back()->id;
    // After row 6004 this adds 6005 and 6006; the dangci test keeps out the next tier when last
    // ends its block.
    for (int32_t next : {last + 1, last + 2})
        if (const StaticActiveVo* r = GetStaticDataVoById(next); r && r->dangci == dangci) rows.push_back(r);
    return rows;
}
