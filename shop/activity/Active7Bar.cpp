/*
 * Connects a 7-day goal row to its model for progress and to the event's request for claiming,
 * where the goal id names the reward wanted.
 */
#include "shop/activity/Active7Bar.h"

#include "shop/activity/Active7Model.h"
#include "shop/activity/Active7Packet.h"
#include "ui/widgets/ScreenKit.h"

std::optional<GoalRecord> Active7Bar::Record(int32_t id) const {
    const Active7Model* m = Active7Model::Current();
    return GoalRecord::Of(m ? m->GetActive(id) : nullptr);
}

void Active7Bar::SendClaim(int32_t id) {
    Active7Packet pkt(id, Active7Packet::OPERATE_LINGQU);
    ScreenKit::Send(pkt);
}

int Active7Bar::ClaimPktId() const { return Active7Packet::kPktId; }
