#pragma once
#include <functional>

#include "core/Hook.h"

class HeroVo;
struct StaticHeroVo;

// The red-dot predicates the hero screen asks (the red-dot hub's), reached through one seam:
// the hub fills the hooks at its registration; an empty hook reads false.
class HeroRedPoints {
public:
    struct Hooks {
        Hook<bool(const HeroVo&)> zhuangBeiUp, zhuangBeiStrength, skillLevelUp, danYao;
        Hook<bool(const StaticHeroVo&, const HeroVo&)> jiBan;
        // Star-up or rank-up possible.
        Hook<bool(const HeroVo&)> shengXingShengJie;
        // The specialisation can be started or activated for this hero.
        Hook<bool(const HeroVo&)> skillZhuanJing;
        Hook<bool(int templateId)> jueXing, shenQi, zhuZhanCell;
        // The hub's own flags: talents, main-role skills, reincarnation, main-role artifact,
        // main-role pills, paradise.
        Hook<bool()> tianFu, mainRoleSkill, zhuanSheng, mainShenQi, mainDanYao, leYuan;
    };
    static Hooks hooks;

    template <class F, class... A>
    static bool Ask(const F& f, const A&... a) {
        return f && f(a...);
    }
};
