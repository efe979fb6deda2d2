/*
 * Supplies the word-collect side of a goal row: records come from JiZiModel, claims go out as a
 * JiZiPacket of kind TASK, and a claimed row turns grey.
 */
#include "shop/activity/jizi/JiZiBar.h"

#include "platform/widgets/UILabel.h"
#include "shop/activity/jizi/JiZiModel.h"
#include "shop/activity/jizi/JiZiPacket.h"
#include "ui/rewards/DropItem.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"

namespace {
const plat::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const plat::Color kOpenProgress = plat::Color::FromBytes(72, 247, 158);
} // namespace

std::optional<GoalRecord> JiZiBar::Record(int32_t id) const {
    const JiZiModel* m = JiZiModel::Current();
    // A missing model is passed on as a null record, the same way as a failed lookup.
    return GoalRecord::Of(m ? m->GetActive(id) : nullptr);
}

void JiZiBar::SendClaim(int32_t id) {
    JiZiPacket pkt(JiZiPacket::TASK, id);
    ScreenKit::Send(pkt);
}

int JiZiBar::ClaimPktId() const { return JiZiPacket::kPktId; }

void JiZiBar::ShowClaimed(bool claimed) {
    // Both states set the colours, so a row redrawn as unclaimed loses its grey.
    if (plat::UILabel* t = txtTitle.Get()) t->SetColor(claimed ? kGrey : plat::Color::White());
    if (plat::UILabel* t = txtTime.Get()) t->SetColor(claimed ? kGrey : kOpenProgress);
    for (const plat::Ref<DropItem>& d : drops)
        if (DropItem* icon = d.Get()) AITool::SetImgGrey(icon->gameObject(), claimed);
}
