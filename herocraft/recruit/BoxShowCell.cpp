/*
 * Fills one cell of a grade's bar, called by BoxShowBar with a row of the pool table. The rate is
 * shown as the table's own text, not as the number BoxShowBar parses for its sum.
 */
#include "herocraft/recruit/BoxShowCell.h"

#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "herocraft/recruit/RecruitUi.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticBoxShowPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/text/AITool.h"

void BoxShowCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("heroIcon", heroIcon);
    v.Field("imgName", imgName);
    v.Field("txtRate", txtRate);
}

void BoxShowCell::Create(const StaticBoxShowVo* data) {
    if (!data) return;
    // Only the pointer is kept, so the table row must outlive the cell.
    staticBoxShowVo = data;
    if (plat::UILabel* l = txtRate.Get()) l->SetText(data->rate);
    if (HeroIcon* icon = heroIcon.Get()) {
        auto simple = std::make_shared<SimpleHeroVo>();
        simple->templateId = data->id;
        simple->star = 0;
        simple->pinjie = 0;
        icon->CreateRankIcon(simple);
    }
    const StaticHeroVo* row = RecruitUi::Hero(data->id);
    // Without a hero row the cell stays, with its rate and icon but an empty name.
    if (!row) plat::Log::Error("BoxShowCell: no hero " + std::to_string(data->id));
    if (plat::UILabel* l = imgName.Get()) {
        l->SetText(row ? row->heroName : std::string());
        if (row) l->SetColor(AITool::GetHeroNameColor(row->color));
    }
}
