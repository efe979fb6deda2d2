#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"

class HeroVo;
struct SkillVo;

// The small steps the skill and equipment screens repeat beyond the screen kit: the hero
// screen's hero, confirms, effects.
class SkillUi {
public:
    static bool Active(plat::Ref<plat::GameObject>& go) { return go.Get() && go.Get()->activeSelf(); }
    // The current record of a hero index, none when the hero model has none.
    static std::shared_ptr<HeroVo> FetchHero(int32_t index);
    // The hero screen's hero, as the hero model holds it.
    static std::shared_ptr<HeroVo> PanelHero();
    static void SetPanelHero(HeroVo* hero);
    // The hero's entry of a skill id (what HeroVo::GetSkill answers), none when it has none.
    static std::shared_ptr<SkillVo> FindSkill(const HeroVo& hero, int32_t skillId);
    static void Confirm(const std::string& text, std::function<void()> ok);
    // The upgrade effect under `parent` at local `pos`, scale 1.
    static void PlayUpgradeEffect(plat::GameObject* parent, plat::Vec3 pos);
};
