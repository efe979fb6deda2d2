/*
 * Draws one ranking row, either from the type-erased data a scroll list hands to Create or from a
 * direct call to Show.
 */
#include "campaign/boss/BossRankingBar.h"

#include "platform/widgets/UILabel.h"
#include "ui/text/AITool.h"

void BossRankingBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtRank", txtRank);
    v.Field("txtName", txtName);
    v.Field("txtLevel", txtLevel);
    v.Field("txtDamage", txtDamage);
}

void BossRankingBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast gives null instead of throwing, so data of another type leaves
    // the labels as they were.
    if (const auto* row = std::any_cast<DailyRankRow>(&data)) Show(*row);
}

void BossRankingBar::Show(const DailyRankRow& row) {
    if (plat::UILabel* l = txtRank.Get()) l->SetText(row.rank == 0 ? "未上榜" : std::to_string(row.rank));
    if (plat::UILabel* l = txtName.Get()) {
        // Switched off before the text is set, so the name is never laid out with markup on.
        l->SetSupportEncoding(false);
        l->SetText(row.name);
    }
    if (plat::UILabel* l = txtLevel.Get()) l->SetText("Lv." + std::to_string(row.level));
    if (plat::UILabel* l = txtDamage.Get()) l->SetText(AITool::ZipNumber(row.damage));
}
