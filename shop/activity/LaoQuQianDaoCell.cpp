#include "shop/activity/LaoQuQianDaoCell.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "shop/activity/ActivityUi.h"
#include "ui/widgets/ScreenKit.h"
#include "shop/activity/LaoQuPacket.h"
#include "shop/activity/LaoQuVo.h"
#include "startup/config/StaticLaoQuQianDaoPool.h"
#include "ui/panels/RefWidgets.h"
#include "ui/rewards/DropItem.h"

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
    plat::Ref<LaoQuQianDaoCell> self(this);
    for (plat::GameObject* b : {btnLingQu.Get(), btnGo.Get()}) {
        if (!b) continue;
        plat::UIEventListener::Get(b)->onClick = [self](plat::GameObject* go) {
            if (LaoQuQianDaoCell* c = self.Get()) c->BtnClick(go);
        };
    }
    listeners_.Add(1004, CallBackFunctionWithObject(this, &LaoQuQianDaoCell::OnResult));
}

void LaoQuQianDaoCell::Create(const StaticLaoQuQianDaoVo* row) {
    nowVo = row;
    gameObject()->SetActive(row != nullptr);
    if (row) Show();
}

void LaoQuQianDaoCell::Show() {
    PATCH_HOOK("LaoQuQianDaoCell.Show", this);
    if (!nowVo) return;
    for (const auto& l : txtDays) SetText(l, "第" + std::to_string(nowVo->day) + "天");
    // One icon shows one reward: a row that lists several shows its first.
    if (DropItem* d = dropItem.Get()) d->Create(nowVo->reward.substr(0, nowVo->reward.find('#')));
    for (const auto* m : {&objKeLingQu, &objTiaoZhanZhong, &objDaiKaiQi, &objYiLingQu}) SetShown(*m, false);
    const LaoQuVo* v = LaoQuVo::Current();
    const int32_t today = v ? v->NowDay() : 1;
    if (nowVo->day < today) {
        SetShown(objYiLingQu, true);
    } else if (nowVo->day == today) {
        if (v && v->reward) SetShown(objYiLingQu, true);
        else if (v && v->attackTimes > LaoQuVo::kDayBattles - 1) SetShown(objKeLingQu, true);
        else SetShown(objTiaoZhanZhong, true);
    } else {
        SetShown(objDaiKaiQi, true);
    }
    ActivityUi::SetPressable(btnLingQu.Get(), true);
}

void LaoQuQianDaoCell::BtnClick(plat::GameObject* button) {
    if (!button) return;
    if (button == btnLingQu.Get()) {
        LaoQuPacket pkt;
        ScreenKit::Send(pkt);
        ActivityUi::SetPressable(button, false);
    } else if (button == btnGo.Get() && EventCenter::instance) {
        EventCenter::instance->CallEvent(GameEventTypeDefine::ChangeMainMenu, 2);
    }
}

void LaoQuQianDaoCell::OnResult(const EventParam&) {
    if (ScreenKit::Refused(LaoQuPacket::kPktId)) ActivityUi::SetPressable(btnLingQu.Get(), true);
}
