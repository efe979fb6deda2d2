#pragma once
#include <optional>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticSkillPool.h"

class SelectGroup;
namespace plat {
class UILabel;
class UITexture;
} // namespace plat

// Tabs over a hero's three skills: its main skill, its artifact's and its awakened form's. A
// hero missing one of those rows shows that tab empty rather than another hero's skill.
class ZhanChangSkillTabs : public plat::Component {
public:
    static constexpr int kShenQiLevel = 10;
    static constexpr int kLevel = 150;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnSelect(int index);
    // Redraws the tab `nowIndex`.
    virtual void ShowView() = 0;

    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<plat::UITexture> imgSkillIcon;
    plat::Ref<plat::UILabel> txtSkillName, txtSkillDesc;
    StaticHeroVo staticHeroVo;
    std::optional<StaticSkillVo> mainSkill, shenQiSkill, jueXingSkill;
    int nowIndex = 0;

protected:
    // Back on the first tab, with the hero's three skills looked up.
    void Load(const StaticHeroVo& hero);
    // The skill block: icon, name and description at `level`; emptied when there is no skill.
    void ShowSkill(const std::optional<StaticSkillVo>& skill, int level);
};
