/*
 * Looks up a hero's three skills once, then redraws from those copies as tabs are switched. A tab
 * tap arrives through the SelectGroup callback at OnSelect, which records the index and calls the
 * subclass's ShowView, and that in turn draws through ShowSkill.
 */
#include "pvp/battlefield/events/ZhanChangSkillTabs.h"

#include "battle/skilltext/SkillDefine.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "ui/widgets/SelectGroup.h"

namespace {

// Returns a copy, and nullopt alike for tables that are not loaded and for an unknown id, so
// callers have one empty case to handle.
std::optional<StaticSkillVo> Skill(int32_t id) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticSkillVo* row = t && t->staticSkillPool ? t->staticSkillPool->GetStaticDataVo(id) : nullptr;
    if (!row) return std::nullopt;
    return *row;
}

} // namespace

void ZhanChangSkillTabs::Fields(plat::FieldVisitor& v) {
    v.Field("selectGroup", selectGroup);
    v.Field("imgSkillIcon", imgSkillIcon);
    v.Field("txtSkillName", txtSkillName);
    v.Field("txtSkillDesc", txtSkillDesc);
}

void ZhanChangSkillTabs::Start() {
    plat::Ref<ZhanChangSkillTabs> self(this);
    if (SelectGroup* g = selectGroup.Get())
        g->callBack = CallBackFunctionWithInt::Keyed(this, 0, [self](int i) {
            if (auto* s = self.Get()) s->OnSelect(i);
        });
}

void ZhanChangSkillTabs::OnSelect(int index) {
    nowIndex = index;
    ShowView();
}

// Ends without a redraw, so the caller has to follow it with one, as
// ZhanChangSkillComponentT::Create does through OnSelect.
void ZhanChangSkillTabs::Load(const StaticHeroVo& hero) {
    nowIndex = 0;
    if (SelectGroup* g = selectGroup.Get()) g->SetIndex(0);
    staticHeroVo = hero;
    const StaticDataPool* t = StaticDataPool::instance;
    mainSkill = hero.skills.empty() ? std::nullopt : Skill(hero.skills.front());
    // The artifact and awakening tables are keyed by the hero's templeteId and yield only a skill
    // id, so a second lookup follows; a miss at either step leaves that skill empty.
    const StaticShenQiVo* shenQi = t && t->staticShenQiPool ? t->staticShenQiPool->GetStaticDataVo(hero.templeteId) : nullptr;
    shenQiSkill = shenQi ? Skill(shenQi->skillId) : std::nullopt;
    const StaticJueXingVo* jueXing = t && t->staticJueXingPool ? t->staticJueXingPool->GetStaticDataVo(hero.templeteId) : nullptr;
    jueXingSkill = jueXing ? Skill(jueXing->skillId) : std::nullopt;
    // Only reports the gap. The skills that were found stay usable.
    if (!mainSkill || !shenQiSkill || !jueXingSkill)
        plat::Log::Error("battlefield: hero " + std::to_string(hero.templeteId) + " lacks a skill, artifact or awakening row");
}

// Writes all three widgets even without a skill; returning early would leave the previous tab's
// text standing.
void ZhanChangSkillTabs::ShowSkill(const std::optional<StaticSkillVo>& skill, int level) {
    if (plat::UITexture* icon = imgSkillIcon.Get()) icon->SetTexture(skill ? "PicRes/skillIcon/" + skill->icon : std::string());
    if (plat::UILabel* name = txtSkillName.Get()) name->SetText(skill ? skill->skillName : std::string());
    if (plat::UILabel* desc = txtSkillDesc.Get()) desc->SetText(skill ? SkillDefine::GetSkillDesc(*skill, level, 0) : std::string());
}
