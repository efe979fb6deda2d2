/*
 * Binds one slot widget to the skill a hero holds at that position and draws it. Create picks the
 * list by type, looks the id up in the hero's own skills and ends in Show, which reads the static
 * row for name, icon, rate and badge. A null skillVo stands for an empty slot throughout. Click
 * sends the request and leaves the widget unchanged, so a new look comes from the next Create.
 */
#include "hero/skill/MainRoleSkill.h"

#include <string>

#include "hero/attr/HeroTables.h"
#include "hero/model/HeroVo.h"
#include "hero/skill/HeroSkillTables.h"
#include "hero/skill/SkillCostPacket.h"
#include "hero/skill/SkillUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticSkillPool.h"
#include "startup/config/StaticTianFuPool.h"

void MainRoleSkill::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("chufaType", chufaType);
    v.Field("pos", pos);
    v.Field("icon", icon);
    v.Field("txtName", txtName);
    v.Field("txtRate", txtRate);
    v.Field("imgType", imgType);
}

void MainRoleSkill::Start() { BindTap(this, gameObject(), "Click", &MainRoleSkill::Click); }

void MainRoleSkill::Create(int tp, int p, std::shared_ptr<HeroVo> hero) {
    chufaType = tp;
    pos = p;
    nowHeroVo = std::move(hero);
    // Cleared first, so a null hero, a position past the list or an id below 1 leaves the slot
    // empty instead of keeping the previous skill.
    skillVo = nullptr;
    if (nowHeroVo) {
        const auto& slots = tp == 1 ? nowHeroVo->zhuDongSkills : nowHeroVo->beiDongSkills;
        if (p >= 0 && size_t(p) < slots.size() && slots[size_t(p)] >= 1) skillVo = SkillUi::FindSkill(*nowHeroVo, slots[size_t(p)]);
    }
    Show();
}

void MainRoleSkill::Show() {
    const StaticSkillVo* row = skillVo ? HeroTables::Skill(skillVo->skillId) : nullptr;
    if (!row) {
        ScreenKit::Show(imgType, false);
        ScreenKit::Text(txtName, "");
        if (plat::UITexture* t = icon.Get()) t->SetTexture("PicRes/kong");
        ScreenKit::Show(txtRate, false);
        return;
    }
    ScreenKit::Text(txtName, row->skillName);
    if (plat::UITexture* t = icon.Get()) {
        const AssetPtr a = ResourceManager::GetSkillIcon(row->icon);
        t->SetTexture(a && a->kind == plat::AssetKind::Texture ? a->name : "PicRes/skillIcon/" + row->icon);
    }
    // Base rate plus growth per level, widened to 64 bits before multiplying: base 20, growth 2
    // and level 5 give "30%".
    ScreenKit::Text(txtRate, std::to_string(int64_t(row->skillCastRate) + int64_t(row->grow_skillCastRate) * skillVo->skillLevel) + "%");
    ScreenKit::Show(txtRate, true);
    std::string badge;
    // Only types 1 to 3 index the badge tables below, at type - 1; without such a row the badge
    // stays empty and its sprite is hidden.
    if (const StaticHeroTianFuVo* t = HeroSkillTables::TianFuBySkill(skillVo->skillId); t && t->type >= 1 && t->type <= 3) {
        static const char* const active[] = {"jineng (1)", "jineng (24)", "jineng (20)"};
        static const char* const passive[] = {"jineng (22)", "jineng (23)", "jineng (21)"};
        if (row->chufaType == 1) badge = active[t->type - 1];
        else if (row->chufaType == 2) badge = passive[t->type - 1];
    }
    if (plat::UISprite* b = imgType.Get()) {
        if (!badge.empty()) b->SetSpriteName(badge);
        b->gameObject()->SetActive(!badge.empty());
    }
}

void MainRoleSkill::Click() {
    if (!skillVo || !nowHeroVo) return; // an empty slot does nothing
    SkillCostPacket pkt(nowHeroVo->index, skillVo->skillId, SkillCostPacket::DOWN, pos);
    ScreenKit::Send(pkt);
}
