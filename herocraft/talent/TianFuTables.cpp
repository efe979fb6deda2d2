/*
 * Gives the talent code one way to the static tables and the player's data. With a pool or table
 * absent, the static lookups answer nullptr or an empty list, and the values read through DataPool
 * fall back to 0, so callers check results and not pools. Returned pointers lead into data the
 * pools own and are not the caller's to free.
 */
#include "herocraft/talent/TianFuTables.h"

#include <unordered_map>

#include "core/DataPool.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "herocraft/rebirth/ZhuanShenModel.h"
#include "herocraft/talent/TianFuModel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticSkillPool.h"
#include "startup/config/StaticStarUpPool.h"
#include "startup/config/StaticTianFuDianPool.h"
#include "startup/config/StaticTianFuLevelUpPool.h"
#include "startup/config/StaticTianFuPool.h"
#include "startup/config/StaticZhuanShenPool.h"

namespace {
const StaticDataPool* T() { return StaticDataPool::instance; }
} // namespace

const StaticHeroTianFuVo* TianFuTables::TianFu(int32_t id) {
    const StaticDataPool* t = T();
    const StaticTianFuPool* pool = t ? t->staticTianFuPool.get() : nullptr;
    if (!pool) return nullptr;
    // The prerequisite chains look talents up many times per press; the table's own lookup walks
    // the rows, so an index is kept for as long as the same rows are loaded. The first row of an
    // id wins, as in the table's lookup.
    static const void* indexed = nullptr;
    // The index is static state shared by all calls and has no lock, so calls belong on one
    // thread.
    static size_t indexedSize = 0;
    static std::unordered_map<int32_t, const StaticHeroTianFuVo*> index;
    const void* first = pool->datapool.empty() ? nullptr : &pool->datapool.front();
    // The address of the first row and the row count together stand for the loaded table. An empty
    // table gives nullptr and 0, the same as the starting values, so nothing is built for it.
    if (indexed != first || indexedSize != pool->datapool.size()) {
        index.clear();
        // emplace leaves a key that is already there alone: with id 7 at rows 0 and 3, the index
        // keeps row 0.
        for (const StaticHeroTianFuVo& row : pool->datapool) index.emplace(row.id, &row);
        indexed = first;
        indexedSize = pool->datapool.size();
    }
    // Rows reloaded at the same place are caught by the id check; a miss asks the table itself.
    const auto it = index.find(id);
    if (it != index.end() && it->second->id == id) return it->second;
    return pool->GetStaticDataVo(id);
}

std::vector<const StaticHeroTianFuVo*> TianFuTables::ByType(int32_t type) {
    const StaticDataPool* t = T();
    return t && t->staticTianFuPool ? t->staticTianFuPool->GetStaticDataVoByType(type)
                                    : std::vector<const StaticHeroTianFuVo*>{};
}

const StaticHeroTianFuLevelUpVo* TianFuTables::LevelUp(int32_t levelUpId, int32_t level) {
    const StaticDataPool* t = T();
    return t && t->staticTianFuLevelUpPool ? t->staticTianFuLevelUpPool->GetStaticDataVo(levelUpId, level) : nullptr;
}

// Null means there is no row for that level, which differs from a price of 0. The row is that of
// the level being left: going from 4 to 5 reads level 4.
const int32_t* TianFuTables::Cost(const StaticHeroTianFuVo& row, int32_t level) {
    const StaticHeroTianFuLevelUpVo* r = LevelUp(row.levelUpId, level);
    return r ? &r->num : nullptr;
}

const StaticHeroTianFuDianVo* TianFuTables::Price(int32_t buyTimes) {
    const StaticDataPool* t = T();
    return t && t->staticTianFuDianPool ? t->staticTianFuDianPool->getStaticDataPriceVo(buyTimes) : nullptr;
}

const StaticStarUpVo* TianFuTables::Star(int32_t star) {
    const StaticDataPool* t = T();
    return t && t->staticStarUpPool ? t->staticStarUpPool->GetStaticDataVo(star) : nullptr;
}

const StaticZhuanShenVo* TianFuTables::ZhuanShen(int32_t id) {
    const StaticDataPool* t = T();
    return t && t->staticZhuanShenPool ? t->staticZhuanShenPool->GetStaticDataVo(id) : nullptr;
}

const StaticSkillVo* TianFuTables::Skill(int32_t id) {
    const StaticDataPool* t = T();
    return t && t->staticSkillPool ? t->staticSkillPool->GetStaticDataVo(id) : nullptr;
}

// DataPool owns the model, so ask again at each use instead of storing the pointer.
TianFuModel* TianFuTables::Model() {
    DataPool* pool = DataPool::instance;
    return pool && pool->tianfuModel ? pool->tianfuModel.get() : nullptr;
}

int32_t TianFuTables::TiQuJiBanPercent() {
    const TianFuModel* m = Model();
    return m ? m->tiqujiban_percent : 0;
}

// Already lowered by what an attribute cell has spent ahead of the server's answer.
int32_t TianFuTables::Points() {
    const TianFuModel* m = Model();
    return m ? m->hadTianFuDianShu : 0;
}

// 0 stands both for a talent not owned and for one owned but not raised. Where the difference
// matters, use GetTianFuVo, as CanOpenTianFu does for prerequisites.
int32_t TianFuTables::OwnedLevel(int32_t id) {
    const TianFuModel* m = Model();
    const TianFuVo* vo = m ? m->GetTianFuVo(id) : nullptr;
    return vo ? vo->skillLevel : 0;
}

// Taken from the hero list, not from roleVo as RoleLevel is. CanOpenTianFu tests this one, the
// attribute cells the other.
int32_t TianFuTables::MainRoleLevel() {
    const DataPool* pool = DataPool::instance;
    const auto role = pool && pool->heroModel ? pool->heroModel->GetMainRole() : nullptr;
    return role ? role->level : 0;
}

int32_t TianFuTables::RoleLevel() { return DataPool::instance ? DataPool::instance->roleVo.level : 0; }
int32_t TianFuTables::Rmb() { return DataPool::instance ? DataPool::instance->roleVo.rmb : 0; }
// Passed straight through, with no check of DataPool here.
int32_t TianFuTables::ZhuanShenCount() { return ZhuanShenModel::Count(); }
