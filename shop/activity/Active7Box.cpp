/*
 * Gives the shared reward box its 7-day behaviour: progress from the 7-day model, claims through
 * the 7-day request, and two markers that exclude each other. The base hides both markers before
 * it calls Mark.
 */
#include "shop/activity/Active7Box.h"

#include "shop/activity/Active7Model.h"
#include "shop/activity/Active7Packet.h"
#include "shop/activity/ActivityUi.h"
#include "startup/config/StaticActive15Pool.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/ScreenKit.h"

std::optional<GoalRecord> Active7Box::Record(int32_t id) const {
    const Active7Model* m = Active7Model::Current();
    return GoalRecord::Of(m ? m->GetActive(id) : nullptr);
}

void Active7Box::SendClaim(int32_t id) {
    Active7Packet pkt(id, Active7Packet::OPERATE_LINGQU);
    ScreenKit::Send(pkt);
}

void Active7Box::HideMarkers() {
    ScreenKit::Show(kelingqu, false);
    ScreenKit::Show(yilingqu, false);
}

// A box neither reached nor claimed matches no branch and keeps both markers hidden, as
// HideMarkers left them.
void Active7Box::Mark(const GoalRecord& rec) {
    if (rec.hadGetReward) Grey(dropItem.Get() ? dropItem.Get()->gameObject() : nullptr, true);
    if (Reached(rec) && !rec.hadGetReward) {
        ScreenKit::Show(kelingqu, true);
        ScreenKit::Show(yilingqu, false);
    }
    if (rec.hadGetReward) {
        ScreenKit::Show(kelingqu, false);
        ScreenKit::Show(yilingqu, true);
    }
}

// Passes the whole reward text, whereas the icon shows only its first entry.
void Active7Box::Preview() {
    if (staticVo) ActivityUi::PreviewByType(staticVo->reward, false);
}

int Active7Box::ClaimPktId() const { return Active7Packet::kPktId; }
