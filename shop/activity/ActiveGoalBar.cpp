/*
 * Draws one goal from its table row and its progress record, and sends the claim when the button
 * is pressed. Create keeps the table row and calls Show, which asks the subclass for the record
 * and turns it into a progress count, one of three buttons and a call to ShowClaimed. BtnClick
 * sends the claim and blocks further presses; a refusal seen in OnResult, or the next Show that
 * finds a record, lifts the block.
 */
#include "shop/activity/ActiveGoalBar.h"

#include "core/Opcodes.h"
#include "platform/script/PatchHooks.h"
#include "platform/text/Split.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "shop/activity/ActivityUi.h"
#include "shop/activity/GoalProgress.h"
#include "startup/config/StaticActive7Pool.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

namespace {
constexpr int32_t kFigureItemType = 39;
}

void ActiveGoalBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtTitle", txtTitle);
    v.Field("txtTime", txtTime);
    v.Field("btnDo", btnDo);
    v.Field("btnFinish", btnFinish);
    v.Field("btnLingQu", btnLingQu);
    v.Field("drops", drops);
}

void ActiveGoalBar::Start() {
    EndlessScrollerBar::Start();
    if (plat::GameObject* b = btnLingQu.Get()) {
        BindTap(this, b, "BtnClick", &ActiveGoalBar::BtnClick);
    }
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &ActiveGoalBar::OnResult));
}

void ActiveGoalBar::Create(const std::any& data) {
    // The casts match the exact pointer type, so a pointer to a non-const row leaves this null and
    // Show returns at once.
    staticVo = nullptr;
    if (const auto* row7 = std::any_cast<const StaticActive7Vo*>(&data)) staticVo = *row7;
    else if (const auto* row15 = std::any_cast<const StaticActive15Vo*>(&data)) staticVo = *row15;
    Show();
}

void ActiveGoalBar::Show() {
    PATCH_HOOK("ActiveGoalBar.Show", this);
    if (!staticVo) return;
    ScreenKit::Text(txtTitle, staticVo->desc);
    // Reward j goes to icon j. With three icons, "a#b" fills two and hides the third; entries past
    // the last icon are not drawn.
    const std::vector<std::string> rewards = plat::Split(staticVo->reward, "#");
    for (size_t j = 0; j < drops.size(); ++j) {
        DropItem* d = drops[j].Get();
        if (!d) continue;
        const bool shown = j < rewards.size() && !rewards[j].empty();
        d->gameObject()->SetActive(shown);
        if (!shown) continue;
        d->Create(rewards[j]);
        if (SmallFigureIcons() && d->itemType == kFigureItemType)
            if (plat::UITexture* icon = d->icon.Get()) icon->SetDimensions(60, 60);
    }
    const std::optional<GoalRecord> rec = Record(staticVo->id);
    if (!rec) return;
    const int32_t p = GoalProgress::Of(staticVo->activeType, rec->num, rec->param);
    ScreenKit::Text(txtTime, std::to_string(p) + "/" + std::to_string(staticVo->targetNum));
    const bool reached = p >= staticVo->targetNum;
    // One of the three buttons shows: 3 of 5 gives btnDo, 5 of 5 gives btnLingQu, and a claimed
    // goal gives btnFinish whatever its count.
    ScreenKit::Show(btnDo, !reached && !rec->hadGetReward);
    ScreenKit::Show(btnLingQu, reached && !rec->hadGetReward);
    ScreenKit::Show(btnFinish, rec->hadGetReward);
    ShowClaimed(rec->hadGetReward);
    // A reused row, or the answer to this row's claim, takes presses again.
    ScreenKit::Clickable(btnLingQu.Get(), true);
}

void ActiveGoalBar::BtnClick(plat::GameObject* goObj) {
    if (!goObj || goObj != btnLingQu.Get() || !staticVo) return;
    SendClaim(staticVo->id);
    ScreenKit::Clickable(goObj, false);
}

void ActiveGoalBar::OnResult(const EventParam&) {
    if (ScreenKit::Refused(ClaimPktId())) ScreenKit::Clickable(btnLingQu.Get(), true);
}
