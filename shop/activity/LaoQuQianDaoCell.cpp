/*
 * Draws one sign-in day and sends its claim. Create stores the table row and Show derives the
 * single state marker by comparing the row's day with the player's current day and battle count. A
 * claim locks its button until a redraw or a refusal unlocks it.
 */
#include "shop/activity/LaoQuQianDaoCell.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UILabel.h"
#include "shop/activity/ActivityUi.h"
#include "shop/activity/LaoQuPacket.h"
#include "shop/activity/LaoQuVo.h"
#include "startup/config/StaticLaoQuQianDaoPool.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void LaoQuQianDaoCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("dropItem", dropItem);
    v.Field("txtDays", txtDays);
    v.Field("btnLingQu", btnLingQu);
    v.Field("btnGo", btnGo);
    v.Field("objKeLingQu", objKeLingQu);
    v.Field("objTiaoZhanZhong", objTiaoZhanZhong);
    v.Field("objDaiKaiQi", objDaiKaiQi);
    v.Field("objYiLingQu", objYiLingQu);
}

void LaoQuQianDaoCell::Start() {
    for (plat::GameObject* b : {btnLingQu.Get(), btnGo.Get()}) {
        if (!b) continue;
        BindTap(this, b, "BtnClick", &LaoQuQianDaoCell::BtnClick);
    }
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &LaoQuQianDaoCell::OnResult));
}

// The row is borrowed, not copied, so it has to outlive the cell's use of it.
void LaoQuQianDaoCell::Create(const StaticLaoQuQianDaoVo* row) {
    nowVo = row;
    gameObject()->SetActive(row != nullptr);
    if (row) Show();
}

void LaoQuQianDaoCell::Show() {
    PATCH_HOOK("LaoQuQianDaoCell.Show", this);
    if (!nowVo) return;
    for (const auto& l : txtDays) ScreenKit::Text(l, "第" + std::to_string(nowVo->day) + "天");
    // One icon shows one reward: a row that lists several shows its first.
    if (DropItem* d = dropItem.Get()) d->Create(nowVo->reward.substr(0, nowVo->reward.find('#')));
    // With all four markers off first, the branches below leave exactly one state on, even on a
    // redraw.
    for (const auto* m : {&objKeLingQu, &objTiaoZhanZhong, &objDaiKaiQi, &objYiLingQu}) ScreenKit::Show(*m, false);
    const LaoQuVo* v = LaoQuVo::Current();
    // Without the player's record the day counts as 1: day 1 shows as still to fight and day 2
    // onwards as not yet open.
    const int32_t today = v ? v->NowDay() : 1;
    if (nowVo->day < today) {
        ScreenKit::Show(objYiLingQu, true);
    } else if (nowVo->day == today) {
        // The taken reward is tested first, since the battle count can still be high enough after
        // the claim. The next test, more than kDayBattles - 1, means kDayBattles or more.
        if (v && v->reward) ScreenKit::Show(objYiLingQu, true);
        else if (v && v->attackTimes > LaoQuVo::kDayBattles - 1) ScreenKit::Show(objKeLingQu, true);
        else ScreenKit::Show(objTiaoZhanZhong, true);
    } else {
        ScreenKit::Show(objDaiKaiQi, true);
    }
    ScreenKit::Clickable(btnLingQu.Get(), true);
}

void LaoQuQianDaoCell::BtnClick(plat::GameObject* button) {
    if (!button) return;
    if (button == btnLingQu.Get()) {
        // The packet names no day, so the cell's own day is not part of the request.
        LaoQuPacket pkt;
        ScreenKit::Send(pkt);
        ScreenKit::Clickable(button, false);
    } else if (button == btnGo.Get() && EventCenter::instance) {
        EventCenter::instance->CallEvent(GameEventTypeDefine::ChangeMainMenu, 2);
    }
}

// This result event is not specific to the claim, so the packet id filters out refusals of other
// requests.
void LaoQuQianDaoCell::OnResult(const EventParam&) {
    if (ScreenKit::Refused(LaoQuPacket::kPktId)) ScreenKit::Clickable(btnLingQu.Get(), true);
}
