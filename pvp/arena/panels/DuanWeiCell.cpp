/*
 * Draws one row of the tier list from a pointer to a table row. Create takes the row and calls
 * Show, which refills the reward slots, the points range, the own-tier mark and the emblem. The
 * cell does not own the row, so the table has to outlive it.
 */
#include "pvp/arena/panels/DuanWeiCell.h"

#include "platform/script/PatchHooks.h"
#include "platform/text/Split.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "pvp/arena/panels/ArenaTier.h"
#include "startup/config/StaticJjcPool.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/ScreenKit.h"

void DuanWeiCell::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("drops", drops);
    v.Field("groupYou", groupYou);
    v.Field("txtJiFen", txtJiFen);
    v.Field("imgRank", imgRank);
    v.Field("imgRankName", imgRankName);
}

void DuanWeiCell::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // Data of another type leaves the row already held, and Show draws that one again.
    if (const auto* row = std::any_cast<const StaticJjcVo*>(&data)) staticVo = *row;
    Show();
}

void DuanWeiCell::Show() {
    PATCH_HOOK("DuanWeiCell.Show", this);
    if (!staticVo) return;
    const StaticJjcVo& row = *staticVo;
    // Every slot is emptied first, since a row with fewer rewards than slots would otherwise keep
    // items from an earlier draw. Rewards beyond the last slot are not shown.
    for (const auto& d : drops)
        if (DropItem* item = d.Get()) item->Create("", false);
    const std::vector<std::string> entries = plat::Split(row.sjReward, "#");
    for (size_t j = 0; j < entries.size() && j < drops.size(); ++j)
        if (DropItem* item = drops[j].Get()) item->Create(entries[j], false);
    ScreenKit::Text(txtJiFen, std::to_string(row.startJiFen) + "-" + std::to_string(row.endJiFen));
    const int32_t own = ArenaTier::OwnJiFen();
    ScreenKit::Show(groupYou, row.startJiFen < own && own < row.endJiFen);
    ArenaTier::Draw(&row, imgRank.Get(), imgRankName.Get());
}
