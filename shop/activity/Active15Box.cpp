/*
 * Supplies the shared points box with progress from Active15Model, sends its claims, and adds its
 * own claimed and claimable marks and a hero preview.
 */
#include "shop/activity/Active15Box.h"

#include <vector>

#include "platform/text/Split.h"
#include "shop/activity/Active15Model.h"
#include "shop/activity/Active15Packet.h"
#include "shop/activity/ActivityUi.h"
#include "startup/config/StaticActive15Pool.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/ScreenKit.h"

std::optional<GoalRecord> Active15Box::Record(int32_t id) const {
    const Active15Model* m = Active15Model::Current();
    return GoalRecord::Of(m ? m->GetActive(id) : nullptr);
}

void Active15Box::SendClaim(int32_t id) {
    Active15Packet pkt(id, Active15Packet::OPERATE_LINGQU);
    ScreenKit::Send(pkt);
}

void Active15Box::Mark(const GoalRecord& rec) {
    ScreenKit::Show(yilingqu, rec.hadGetReward);
    Grey(dropItem.Get() ? dropItem.Get()->gameObject() : nullptr, rec.hadGetReward);
    // A reached, unclaimed box shows `kelingqu` and a claimed one hides it; for an unreached box
    // this method leaves it as it was.
    if (Reached(rec) && !rec.hadGetReward) ScreenKit::Show(kelingqu, true);
    if (rec.hadGetReward) ScreenKit::Show(kelingqu, false);
}

void Active15Box::Preview() {
    if (!staticVo || staticVo->id != kHeroBoxId) return;
    const std::vector<std::string> f = plat::Split(staticVo->reward, "|");
    try {
        // The second "|" field of the reward is read as the hero's number, so "a|12|b" previews
        // 12. stoi throws on text that is not a number, and the catch turns that into no preview.
        if (f.size() >= 2) ActivityUi::PreviewHero(std::stoi(f[1]));
    } catch (...) {
    }
}

int Active15Box::ClaimPktId() const { return Active15Packet::kPktId; }
