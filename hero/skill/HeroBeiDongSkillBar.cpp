/*
 * Feeds one list entry's two skill rows from either a vector of skills or a single skill.
 */
#include "hero/skill/HeroBeiDongSkillBar.h"

#include <memory>
#include <vector>

#include "hero/model/SkillVo.h"
#include "hero/skill/HeroSkillBar.h"

void HeroBeiDongSkillBar::Fields(plat::FieldVisitor& v) {
    SelfScrollBar::Fields(v);
    v.Field("skill0", skill0);
    v.Field("skill1", skill1);
}

void HeroBeiDongSkillBar::Create(const EventParam& data) {
    using Skill = std::shared_ptr<SkillVo>;
    Skill a, b;
    if (const auto* pair = std::any_cast<std::vector<Skill>>(&data)) {
        if (pair->size() > 0) a = (*pair)[0];
        if (pair->size() > 1) b = (*pair)[1];
    } else if (const auto* one = std::any_cast<Skill>(&data)) {
        a = *one;
    }
    // Both halves get a value even when it is null: a null skill makes its row hide, so no earlier
    // skill stays visible.
    if (HeroSkillBar* s = skill0.Get()) s->Create(std::any(a));
    if (HeroSkillBar* s = skill1.Get()) s->Create(std::any(b));
}
