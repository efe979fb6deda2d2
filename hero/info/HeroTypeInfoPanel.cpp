/*
 * Fills three labels with a hero row's race, role and battle duty; the panel's opening record
 * reaches Create through OnRecord.
 */
#include "hero/info/HeroTypeInfoPanel.h"

#include "hero/info/HeroZhongZu.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/PanelArgs.h"

void HeroTypeInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtZhongZu", txtZhongZu);
    v.Field("txtDingWei", txtDingWei);
    v.Field("txtZhiZe", txtZhiZe);
}

void HeroTypeInfoPanel::OnRecord(const HeroTypeInfoArgs& record) {
    if (record.hero) Create(*record.hero);
}

void HeroTypeInfoPanel::Create(const StaticHeroVo& row) {
    // Stored before the labels are filled, and as an address only, so the row must stay alive.
    staticHeroVo = &row;
    if (auto* l = txtZhongZu.Get()) l->SetText(HeroZhongZu::GetZhongZuName(row.zhongzu));
    if (auto* l = txtDingWei.Get()) l->SetText(row.GetAttackTypeDesc() + row.GetHeroTypeDesc());
    // A duty text "A\nB" is shown as "A，B".
    if (auto* l = txtZhiZe.Get()) l->SetText(HeroZhongZu::JoinLines(row.battleDuty, "，"));
}
