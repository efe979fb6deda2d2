/*
 * Copies one skill's icon, name and description into its widgets, skipping any that is not bound.
 * It leaves visibility alone, so the popup that owns the row has to activate it after calling
 * Show.
 */
#include "campaign/boss/BossSkillRow.h"

#include "platform/runtime/FieldVisitor.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticBossBattlePool.h"

void BossSkillRow::Fields(plat::FieldVisitor& v) {
    plat::Component::Fields(v);
    v.Field("imgIcon", imgIcon);
    v.Field("txtName", txtName);
    v.Field("txtDesc", txtDesc);
}

void BossSkillRow::Show(const BossSkillInfo& info) {
    if (plat::UITexture* t = imgIcon.Get()) t->SetTexture(info.icon);
    if (plat::UILabel* l = txtName.Get()) l->SetText(info.name);
    if (plat::UILabel* l = txtDesc.Get()) l->SetText(info.desc);
}
