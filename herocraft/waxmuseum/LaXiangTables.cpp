/*
 * Gives the wax museum one place to reach static tables and player data without null checks at
 * each step. The table lookups test the data pool and the one table they need, then hand back a
 * pointer into that table, or null. Player data goes through DataPool in the same way, with counts
 * falling back to 0. LaXiangBagIndex is the bulk variant for many bag lookups in one pass.
 */
#include "herocraft/waxmuseum/LaXiangTables.h"

#include <charconv>
#include <unordered_set>

#include "campaign/level/FubenModel.h"
#include "core/DataPool.h"
#include "core/RoleVo.h"
#include "herocraft/rebirth/ZhuanShenModel.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "hub/bag/PackageModel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticItemPool.h"
#include "startup/config/StaticLaXiangCostPool.h"
#include "startup/config/StaticLaXiangExpUpPool.h"
#include "startup/config/StaticLaXiangPool.h"

namespace {
const StaticDataPool* T() { return StaticDataPool::instance; }
} // namespace

const std::deque<StaticLaXiangVo>* LaXiangTables::Rows() {
    // Points at the pool's own rows, not a copy, so the result is good only as long as the pool
    // keeps them.
    return T() && T()->staticLaXiangPool ? &T()->staticLaXiangPool->datapool : nullptr;
}

const StaticLaXiangVo* LaXiangTables::Figure(int32_t id) {
    return T() && T()->staticLaXiangPool ? T()->staticLaXiangPool->GetStaticDataVo(id) : nullptr;
}

const StaticLaXiangVo* LaXiangTables::FigureByItem(int32_t itemId) {
    return T() && T()->staticLaXiangPool ? T()->staticLaXiangPool->GetStaticDataVoByItemId(itemId) : nullptr;
}

const StaticHeroVo* LaXiangTables::Hero(int32_t id) {
    return T() && T()->staticHeroPool ? T()->staticHeroPool->GetStaticDataVo(id) : nullptr;
}

const StaticItemVo* LaXiangTables::Item(int32_t id) {
    return T() && T()->staticItemPool ? T()->staticItemPool->GetStaticDataVo(id) : nullptr;
}

const StaticLaXiangCostVo* LaXiangTables::Cost(int32_t id, int32_t level) {
    return T() && T()->staticLaXiangCostPool ? T()->staticLaXiangCostPool->GetStaticDataVo(id, level) : nullptr;
}

const StaticLaXiangExpUpVo* LaXiangTables::ExpRow(int32_t level) {
    return T() && T()->staticLaXiangExpUpPool ? T()->staticLaXiangExpUpPool->GetStaticDataVo(level) : nullptr;
}

// The pointer is borrowed from DataPool. It is null before the pool exists and also while the pool
// holds no model, so callers test it on each use.
LaXiangModel* LaXiangTables::Model() { return DataPool::instance ? DataPool::instance->laxiangModel.get() : nullptr; }
// The role is a member of the pool, so this is null only when the pool itself is missing.
RoleVo* LaXiangTables::Role() { return DataPool::instance ? &DataPool::instance->roleVo : nullptr; }
PackageModel* LaXiangTables::Bag() { return DataPool::instance ? DataPool::instance->packageModel.get() : nullptr; }
int32_t LaXiangTables::ZhuanShen() { return ZhuanShenModel::Count(); }
int32_t LaXiangTables::GuaJiLevel() {
    const DataPool* p = DataPool::instance;
    return p && p->fubenModel ? p->fubenModel->guajiLevel : 0;
}

std::shared_ptr<PackageVo> LaXiangTables::BagEntry(int32_t itemId) {
    const PackageModel* bag = Bag();
    return bag ? bag->GetItemByTemplateId(itemId) : nullptr;
}

// Counts the single entry the bag lookup returns and does not add up several entries of one item.
int32_t LaXiangTables::BagNum(int32_t itemId) {
    const auto e = BagEntry(itemId);
    return e ? e->num : 0;
}

namespace {
// An item without a row gets colour 0, which falls into the default branch of both switches below
// and is worth nothing.
int32_t ColorOf(int32_t itemId) {
    const StaticItemVo* row = LaXiangTables::Item(itemId);
    return row ? row->color : 0;
}
} // namespace

int32_t LaXiangTables::ExpOf(int32_t itemId) {
    switch (ColorOf(itemId)) {
    case 3: return 15;
    case 4: return 125;
    case 5: return 1000;
    default: return 0;
    }
}

// Ten times the experience of ExpOf for each colour: 15 and 150, 125 and 1250, 1000 and 10000. A
// colour added to one switch needs its case in the other.
int32_t LaXiangTables::JiBanOf(int32_t itemId) {
    switch (ColorOf(itemId)) {
    case 3: return 150;
    case 4: return 1250;
    case 5: return 10000;
    default: return 0;
    }
}

std::string LaXiangTables::Num(float v) {
    char buf[32];
    // Without a precision to_chars writes the fewest digits that read back as the same float, so
    // 17.5 gives "17.5" and 3.0 gives "3", whatever the locale. It writes no terminating zero,
    // hence the string is built from the range.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// Collects the known item ids in a set first, so the bag is walked once with a quick test per
// entry. If the bag or the item table is missing, the index stays empty and lookups give null or
// 0.
LaXiangBagIndex::LaXiangBagIndex() {
    const PackageModel* bag = LaXiangTables::Bag();
    const StaticDataPool* t = StaticDataPool::instance;
    if (!bag || !t || !t->staticItemPool) return;
    std::unordered_set<int32_t> rows;
    rows.reserve(t->staticItemPool->datapool.size());
    for (const StaticItemVo& r : t->staticItemPool->datapool) rows.insert(r.recordId);
    // With two entries of item 501 holding 3 and 7, emplace ignores the second and Num(501) gives
    // 3. The index shares the entries, but items added to the bag later are not in it.
    for (const auto& e : bag->items)
        if (e && rows.count(e->recordId)) first_.emplace(e->recordId, e); // keeps the first
}

std::shared_ptr<PackageVo> LaXiangBagIndex::Entry(int32_t itemId) const {
    const auto it = first_.find(itemId);
    return it == first_.end() ? nullptr : it->second;
}

int32_t LaXiangBagIndex::Num(int32_t itemId) const {
    const auto e = Entry(itemId);
    return e ? e->num : 0;
}
