#include "shop/activity/jizi/JiZiBar.h"

#include "ui/widgets/ScreenKit.h"
#include "shop/activity/jizi/JiZiModel.h"
#include "shop/activity/jizi/JiZiPacket.h"

std::optional<GoalRecord> JiZiBar::Record(int32_t id) const {
    const JiZiModel* m = JiZiModel::Current();
    return GoalRecord::Of(m ? m->GetActive(id) : nullptr);
}

void JiZiBar::SendClaim(int32_t id) {
    JiZiPacket pkt(JiZiPacket::TASK, id);
    ScreenKit::Send(pkt);
}

int JiZiBar::ClaimPktId() const { return JiZiPacket::kPktId; }
