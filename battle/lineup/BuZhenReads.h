#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Hook.h"

class HeroVo;
struct StaticHeroVo;

// What the line-up screens read of the layers above the battle folder: the red-dot predicates
// and the main role's flags of the hub, and the assist-hero records of the squads. The hub and
// the squads fill the slots at registration; an empty slot reads false, or no record.
struct BuZhenReads {
    // The assist heroes of one hero template: a hero index per assist position (0 empty) and
    // the assist heroes themselves.
    struct ZuZhan {
        std::vector<int32_t> posHeroIndexs;
        std::vector<std::shared_ptr<HeroVo>> heros;
    };

    Hook<bool(const HeroVo&)> skillLevelUp, danYao, zhuangBeiUp, zhuangBeiStrength;
    Hook<std::array<bool, 2>(const HeroVo&)> shengXingShengJie; // [star-up, rank-up]
    Hook<bool(const StaticHeroVo&, const HeroVo&)> jiBan;
    Hook<bool(int32_t templateId)> shenQi, zhuZhanCell;
    Hook<bool()> mainRoleSkill, mainDanYao, mainZhuangBeiUp, mainZhuangBeiStrength;
    Hook<std::optional<ZuZhan>(int32_t templateId)> zuZhan;

    static BuZhenReads hooks;

    // The slots read safely.
    static bool Ask(const std::function<bool(const HeroVo&)>& f, const HeroVo& h) { return f && f(h); }
    static bool Ask(const std::function<bool(int32_t)>& f, int32_t id) { return f && f(id); }
    static bool Ask(const std::function<bool()>& f) { return f && f(); }
};
