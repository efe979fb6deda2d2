/*
 * Supplies the task box with records and claims through static slots shared by all such boxes, and
 * sets its markers and greying from a task's record.
 */
#include "shop/activity/ActiveJiZiBox.h"

#include "shop/activity/Active15Vo.h"
#include "shop/activity/ActivityUi.h"
#include "startup/config/StaticActive15Pool.h"
#include "ui/widgets/ScreenKit.h"

std::function<const Active15Vo*(int32_t)> ActiveJiZiBox::getActive;
std::function<void(int32_t)> ActiveJiZiBox::sendClaim;
int ActiveJiZiBox::claimPktId = 0;

std::optional<GoalRecord> ActiveJiZiBox::Record(int32_t id) const {
    return GoalRecord::Of(getActive ? getActive(id) : nullptr);
}

void ActiveJiZiBox::SendClaim(int32_t id) {
    if (sendClaim) sendClaim(id);
}

void ActiveJiZiBox::HideMarkers() {
    ScreenKit::Show(kelingqu, false);
    ScreenKit::Show(yilingqu, false);
}

void ActiveJiZiBox::Mark(const GoalRecord& rec) {
    // An earlier call may have greyed the box, so each branch sets the grey state. The markers are
    // only switched on here and rely on HideMarkers to clear the last ones.
    if (!Reached(rec)) {
        Grey(gameObject(), false);
    } else if (rec.hadGetReward) {
        ScreenKit::Show(yilingqu, true);
        Grey(gameObject(), true);
    } else {
        ScreenKit::Show(kelingqu, true);
        Grey(gameObject(), false);
    }
}

void ActiveJiZiBox::Preview() {
    if (staticVo) ActivityUi::PreviewByType(staticVo->reward, true);
}
