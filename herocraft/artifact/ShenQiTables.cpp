/*
 * Gives the artifact screens one place to look up player data and configuration rows, with the
 * null checks on the way. Model and Role start from DataPool and the row getters from
 * StaticDataPool; when a pool is absent they give null, or an empty list from Tiers. The task and
 * tier helpers build on these getters and turn rows into direct answers. The class keeps no copy
 * of the data, so each call sees the pools as they are at that moment.
 */
#include "herocraft/artifact/ShenQiTables.h"

#include "battle/skilltext/SkillDefine.h"
#include "core/DataPool.h"
#include "hero/model/HeroModel.h"
#include "herocraft/artifact/ShenQiHooks.h"
#include "herocraft/artifact/ShenQiModel.h"
#include "platform/runtime/Log.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticShenQiCostExpPool.h"
#include "startup/config/StaticShenQiLevelPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "startup/config/StaticShenQiShuXingPool.h"
#include "startup/config/StaticShenQiTaskPool.h"
#include "startup/config/StaticSkillPool.h"

// Storage for the static member of ShenQiHooks; the program needs exactly one such definition.
ShenQiHooks ShenQiHooks::hooks;

namespace {
const StaticDataPool* T() { return StaticDataPool::instance; }
} // namespace

ShenQiModel* ShenQiTables::Model() {
    DataPool* p = DataPool::instance;
    return p && p->shenQiModel ? p->shenQiModel.get() : nullptr;
}

// Points at the role inside DataPool, so the pointer is good only as long as that pool exists.
RoleVo* ShenQiTables::Role() { return DataPool::instance ? &DataPool::instance->roleVo : nullptr; }

const StaticShenQiVo* ShenQiTables::Row(int32_t templateId) {
    return T() && T()->staticShenQiPool ? T()->staticShenQiPool->GetStaticDataVo(templateId) : nullptr;
}
const StaticShenQiLevelVo* ShenQiTables::Level(int32_t level) {
    return T() && T()->staticShenQiLevelPool ? T()->staticShenQiLevelPool->GetStaticDataVo(level) : nullptr;
}
const StaticShenQiCostExpVo* ShenQiTables::CostExp(int32_t level) {
    return T() && T()->staticShenQiCostExpPool ? T()->staticShenQiCostExpPool->GetStaticDataVo(level) : nullptr;
}
std::vector<const StaticShenQiShuXingVo*> ShenQiTables::Tiers(int32_t id, int32_t pos) {
    if (!T() || !T()->staticShenQiShuXingPool) return {};
    return T()->staticShenQiShuXingPool->GetStaticDataVo(id, pos);
}
const StaticShenQiTaskVo* ShenQiTables::Task(int32_t id) {
    return T() && T()->staticShenQiTaskPool ? T()->staticShenQiTaskPool->GetStaticDataVo(id) : nullptr;
}
const StaticHeroVo* ShenQiTables::Hero(int32_t templateId) {
    return T() && T()->staticHeroPool ? T()->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
}
const StaticSkillVo* ShenQiTables::Skill(int32_t id) {
    return T() && T()->staticSkillPool ? T()->staticSkillPool->GetStaticDataVo(id) : nullptr;
}
const std::deque<StaticShenQiVo>* ShenQiTables::All() {
    return T() && T()->staticShenQiPool ? &T()->staticShenQiPool->datapool : nullptr;
}

bool ShenQiTables::HasHero(int32_t templateId) {
    const DataPool* p = DataPool::instance;
    return p && p->heroModel && p->heroModel->HaveHero(templateId);
}

bool ShenQiTables::Owns(int32_t templateId) { return HasHero(templateId) || ShenQiHooks::HasAssistHero(templateId); }

// Reaching the target exactly is enough: with a target of 5, a num of 5 is done and 4 is not.
bool ShenQiTables::TaskDone(const Active7Vo& task) {
    const StaticShenQiTaskVo* row = Task(task.id);
    if (!row) plat::Log::Error("ShenQi: no task row " + std::to_string(task.id) + ", counted as not complete");
    return row && task.num >= row->target;
}

// An empty list gives true, so a caller that needs a task to exist must check for that itself.
bool ShenQiTables::AllDone(const std::vector<Active7Vo>& tasks) {
    for (const Active7Vo& t : tasks)
        if (!TaskDone(t)) return false;
    return true;
}

// Splits the first requirement at the bar: "2|40" at the head of three requirements gives type 2,
// level 40 and count 3; a plain "2" gives level 0. On false the outputs may be half written, since
// type is set before level is read, so use them after true alone.
bool ShenQiTables::FirstTier(int32_t id, int32_t pos, int32_t& type, int32_t& level, int32_t& count) {
    const std::vector<const StaticShenQiShuXingVo*> tiers = Tiers(id, pos);
    if (tiers.empty() || !tiers.front() || tiers.front()->needShuXing.empty()) return false;
    const std::string& need = tiers.front()->needShuXing.front();
    const size_t bar = need.find('|');
    // std::stoi throws when there is no leading number, as in "2|", or when it does not fit an
    // int. Both exceptions derive from std::exception, so a bad row costs a log line and a false.
    try {
        type = std::stoi(need.substr(0, bar));
        level = bar == std::string::npos ? 0 : std::stoi(need.substr(bar + 1));
    } catch (const std::exception&) {
        plat::Log::Error("ShenQiShuXing: requirement \"" + need + "\" of " + std::to_string(id) + " does not read");
        return false;
    }
    count = int32_t(tiers.front()->needShuXing.size());
    return true;
}

std::string ShenQiTables::MainKind(int32_t id) {
    switch (id) {
    case 1: return "防御";
    case 2: return "法术";
    case 3: return "物理";
    default: return {};
    }
}

void ShenQiTables::PicRes(const plat::Ref<plat::UITexture>& tex, const std::string& name) {
    plat::UITexture* t = tex.Get();
    if (!t) return;
    const AssetPtr a = ResourceManager::GetPicRes(name);
    // If the lookup yields no texture, the name is built from the folder, so "a" becomes
    // "PicRes/a".
    t->SetTexture(a && a->kind == plat::AssetKind::Texture ? a->name : "PicRes/" + name);
}

void ShenQiTables::SkillIcon(const plat::Ref<plat::UITexture>& tex, const std::string& name) {
    plat::UITexture* t = tex.Get();
    if (!t) return;
    const AssetPtr a = ResourceManager::GetSkillIcon(name);
    t->SetTexture(a && a->kind == plat::AssetKind::Texture ? a->name : "PicRes/skillIcon/" + name);
}

std::string ShenQiTables::SkillDesc(int32_t skillId, int32_t level) {
    const StaticSkillVo* skill = Skill(skillId);
    // The null check must stay, as GetSkillDesc is handed the dereferenced row.
    return skill ? SkillDefine::GetSkillDesc(*skill, level, 0) : std::string();
}
