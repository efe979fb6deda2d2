/*
 * Draws one achievement step and keeps it current. Create takes the step from the list's data and
 * draws it, while Start subscribes Show to the progress message, so new counts redraw the bar
 * without the list filling it again. The subscription is removed in OnDestroyed.
 */
#include "shop/achievement/AchievementSmallBar.h"

#include "platform/script/PatchHooks.h"
#include "platform/widgets/UILabel.h"
#include "shop/achievement/AchievementUi.h"
#include "shop/achievement/ChengJiuModel.h"
#include "startup/config/StaticAchievementPool.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/ScreenKit.h"

void AchievementSmallBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtDesc", txtDesc);
    v.Field("imgWanCheng", imgWanCheng);
    v.Field("drops", drops);
}

void AchievementSmallBar::Start() {
    EndlessScrollerBar::Start();
    listeners_.Add(ChengJiuModel::kPd, CallBackFunctionWithObject(this, &AchievementSmallBar::Show));
}

void AchievementSmallBar::OnDestroyed() { listeners_.RemoveAll(); }

void AchievementSmallBar::Create(const std::any& data) {
    // The pointer form of any_cast yields null on another type instead of throwing; the previous
    // step is then kept and redrawn.
    if (const auto* step = std::any_cast<const StaticAchievementVo*>(&data)) staticAchievementVo = *step;
    Show();
}

void AchievementSmallBar::Show(const EventParam&) {
    PATCH_HOOK("AchievementSmallBar.Show", this);
    const StaticAchievementVo* step = staticAchievementVo;
    // A progress message can arrive before Create has supplied a step.
    if (!step) return;
    const ChengJiuModel* m = ChengJiuModel::Current();
    const ChengJiuVo* vo = m ? m->GetActive(step->id) : nullptr;
    // Copied by value, because `vo` points into the model's list, which the next message replaces.
    chengjiuVo = vo ? std::optional<ChengJiuVo>(*vo) : std::nullopt;
    const int32_t num = vo ? vo->num : 0;
    ScreenKit::Text(txtDesc, step->desc + "（" + std::to_string(num) + " / " + std::to_string(step->targetNum) + "）");
    ScreenKit::Show(imgWanCheng, vo && vo->num >= step->targetNum);
    if (vo) tempNum = vo->num;
    AchievementUi::FillRewards(drops, step->reward, false);
}
