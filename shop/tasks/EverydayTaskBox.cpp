/*
 * Shows one reward chest in one of three states and sends its claim. Create stores the static row,
 * Show copies the matching entry from the model, and BtnClick acts on that copy, so the box
 * changes state when Show runs again.
 */
#include "shop/tasks/EverydayTaskBox.h"

#include "ui/panels/args/BoxInfoArgs.h"
#include "core/Opcodes.h"
#include "shop/activity/ActivityUi.h"
#include "shop/tasks/EveryDayTaskModel.h"
#include "shop/tasks/EveryDayTaskPacket.h"
#include "startup/config/StaticEveryDayTaskPool.h"
#include "ui/panels/args/BoxInfoArgs.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void EverydayTaskBox::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("weilingqu", weilingqu);
    v.Field("kelingqu", kelingqu);
    v.Field("yilingqu", yilingqu);
}

void EverydayTaskBox::Start() {
    BindTap(this, gameObject(), "BtnClick", &EverydayTaskBox::BtnClick);
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &EverydayTaskBox::OnResult));
}

void EverydayTaskBox::Create(const StaticEveryDayTaskVo* row) {
    staticVo = row;
    Show();
}

void EverydayTaskBox::Show() {
    // An empty vo is itself a state, the claimed one, so the old copy must go before the lookup.
    vo.reset();
    const EveryDayTaskModel* m = EveryDayTaskModel::Current();
    if (m && staticVo)
        if (const EveryDayTaskVo* t = m->GetTaskById(staticVo->templeteId)) vo = *t;
    const bool reached = vo && staticVo && vo->complateTimes >= staticVo->needTimes;
    // Exactly one of the three objects is shown. With needTimes 40, a count of 25 shows weilingqu,
    // 40 shows kelingqu, and no entry shows yilingqu.
    ScreenKit::Show(weilingqu, vo && !reached);
    ScreenKit::Show(kelingqu, reached);
    ScreenKit::Show(yilingqu, !vo);
    ScreenKit::Clickable(gameObject(), true);
}

void EverydayTaskBox::BtnClick(plat::GameObject*) {
    if (!staticVo) return;
    if (!vo) return ScreenKit::Tip("已领取");
    if (vo->complateTimes < staticVo->needTimes) {
        // Below the target a press shows what the chest holds and sends nothing.
        ScreenKit::Open(BoxInfoArgs{staticVo->reward});
        return;
    }
    ScreenKit::Sound("3_ReceiveBoxReward");
    EveryDayTaskPacket pkt(vo->taskId);
    ScreenKit::Send(pkt);
    // Blocks repeat presses until a refusal arrives or Show runs again.
    ScreenKit::Clickable(gameObject(), false);
}

void EverydayTaskBox::OnResult(const EventParam&) {
    if (ScreenKit::Refused(EveryDayTaskPacket::kPktId)) ScreenKit::Clickable(gameObject(), true);
}
