#pragma once
#include <cstdint>
#include <string>
#include <deque>
#include <vector>

#include "hero/skill/Active7Vo.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UITexture.h"

class ShenQiModel;
class RoleVo;
struct StaticHeroVo;
struct StaticShenQiVo;
struct StaticShenQiLevelVo;
struct StaticShenQiCostExpVo;
struct StaticShenQiShuXingVo;
struct StaticShenQiTaskVo;
struct StaticSkillVo;

// The artifact screens' reads of the player data and the tables; none without them.
class ShenQiTables {
public:
    static ShenQiModel* Model();
    static RoleVo* Role();
    static const StaticShenQiVo* Row(int32_t templateId);
    static const StaticShenQiLevelVo* Level(int32_t level);
    static const StaticShenQiCostExpVo* CostExp(int32_t level);
    static std::vector<const StaticShenQiShuXingVo*> Tiers(int32_t id, int32_t pos);
    static const StaticShenQiTaskVo* Task(int32_t id);
    static const StaticHeroVo* Hero(int32_t templateId);
    static const StaticSkillVo* Skill(int32_t id);
    static const std::deque<StaticShenQiVo>* All();

    // A hero of the template in the hero list.
    static bool HasHero(int32_t templateId);
    // In the hero list or among the assist heroes: what the badges count as owned.
    static bool Owns(int32_t templateId);
    // The row's target reached; a task without a row is not complete (logged).
    static bool TaskDone(const Active7Vo& task);
    // Every row done, walked in order (the first one short decides).
    static bool AllDone(const std::vector<Active7Vo>& tasks);

    // The first tier of a position: its first requirement (type, level) and how many
    // components it needs; false when the position has no tier.
    static bool FirstTier(int32_t id, int32_t pos, int32_t& type, int32_t& level, int32_t& count);
    // The kind of a main-role artifact: 1 "防御", 2 "法术", 3 "物理", else empty.
    static std::string MainKind(int32_t id);

    static void PicRes(const plat::Ref<plat::UITexture>& tex, const std::string& name);
    static void SkillIcon(const plat::Ref<plat::UITexture>& tex, const std::string& name);
    // The skill's description at a level (empty without the skill).
    static std::string SkillDesc(int32_t skillId, int32_t level);
};
