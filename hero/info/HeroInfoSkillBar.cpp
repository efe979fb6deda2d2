/*
 * Shows one skill's icon, name and description, taken either from a table row through Create or
 * from a text record through CreateInfo. Both set skillVo and bl2 and then call Show, where bl2
 * decides which description is used.
 */
#include "hero/info/HeroInfoSkillBar.h"

#include <vector>

#include "hero/attr/HeroAttrHooks.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticSkillPool.h"

void HeroInfoSkillBar::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("skillIcon", skillIcon);
    v.Field("txtName", txtName);
    v.Field("txtDesc", txtDesc);
    v.Field("imgBeidong", imgBeidong);
}

void HeroInfoSkillBar::Create(const StaticSkillVo* row) {
    skillVo = row;
    bl2 = false;
    Show();
}

void HeroInfoSkillBar::CreateInfo(const std::string& info) {
    std::vector<std::string> parts(1);
    for (char c : info) {
        if (c == '|') parts.emplace_back();
        else parts.back() += c;
    }
    // Empty fields count, so "a||c|0" passes with an empty name. Fields after the fourth are
    // ignored, and on too few the bar keeps what it showed.
    if (parts.size() < 4) {
        plat::Log::Error("HeroInfoSkillBar.CreateInfo: four fields wanted: " + info);
        return;
    }
    auto row = std::make_shared<StaticSkillVo>();
    row->icon = parts[0];
    row->skillName = parts[1];
    row->desc = parts[2];
    try {
        row->chufaType = std::stoi(parts[3]);
    } catch (...) {
        row->chufaType = 0;
    }
    // skillVo is a plain pointer, so ownRow_ keeps the built row alive. Replacing ownRow_ can free
    // the earlier row, hence skillVo is set again right after.
    ownRow_ = row;
    skillVo = ownRow_.get();
    bl2 = true;
    Show();
}

void HeroInfoSkillBar::Show() {
    if (!skillVo) return;
    if (plat::UITexture* t = skillIcon.Get()) {
        const AssetPtr a = ResourceManager::GetSkillIcon(skillVo->icon);
        t->SetTexture(a && a->kind == plat::AssetKind::Texture ? a->name : "PicRes/skillIcon/" + skillVo->icon);
    }
    if (plat::UILabel* l = txtName.Get()) l->SetText(skillVo->skillName);
    if (plat::UILabel* l = txtDesc.Get()) l->SetText(bl2 ? skillVo->desc : HeroAttrHooks::SkillDesc(*skillVo, 1, 0));
    if (plat::GameObject* b = imgBeidong.Get()) b->SetActive(false);
}
