/*
 * Supplies the shared goal row with its progress from Active15Model and sends its claims as
 * Active15Packet; while no model exists, Record hands GoalRecord::Of a null entry.
 */
#include "shop/activity/Active15Bar.h"

#include "shop/activity/Active15Model.h"
#include "shop/activity/Active15Packet.h"
#include "ui/widgets/ScreenKit.h"

std::optional<GoalRecord> Active15Bar::Record(int32_t id) const {
    const Active15Model* m = Active15Model::Current();
    return GoalRecord::Of(m ? m->GetActive(id) : nullptr);
}

void Active15Bar::SendClaim(int32_t id) {
    Active15Packet pkt(id, Active15Packet::OPERATE_LINGQU);
    ScreenKit::Send(pkt);
}

int Active15Bar::ClaimPktId() const { return Active15Packet::kPktId; }
