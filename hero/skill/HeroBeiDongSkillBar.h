#pragma once
#include "ui/lists/SelfScrollBar.h"

class HeroSkillBar;

// Two skill rows side by side: the bond skills in pairs on the skill screen, and a row of the
// main role's fourth tab (one skill, the second half hidden).
class HeroBeiDongSkillBar : public SelfScrollBar {
public:
    PLAT_COMPONENT(HeroBeiDongSkillBar)

    void Fields(plat::FieldVisitor& v) override;
    // A std::vector<std::shared_ptr<SkillVo>> of two (a missing one hides its half), or one
    // std::shared_ptr<SkillVo>.
    void Create(const EventParam& data) override;

    plat::Ref<HeroSkillBar> skill0, skill1;
};
