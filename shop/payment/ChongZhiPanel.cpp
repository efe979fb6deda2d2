/*
 * Keeps the recharge screen in step with the tables and the payment model. Start wires the buttons
 * and subscribes ShowView to the recharge answer, a failed payment and a closed method panel; each
 * of them redraws everything instead of patching single widgets. The bars take their rows from the
 * tables alone, while the dots also need the model, so the bars are filled first.
 */
#include "shop/payment/ChongZhiPanel.h"

#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/MobileMessageTool.h"
#include "core/Opcodes.h"
#include "core/TimeLine.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UIEventListener.h"
#include "shop/payment/ChongZhiBar.h"
#include "shop/payment/PayModel.h"
#include "shop/payment/PayUi.h"
#include "shop/payment/YueKaPanel.h"
#include "startup/PlatConfig.h"
#include "startup/config/StaticActivePool.h"
#include "startup/config/StaticChongZhiPool.h"
#include "startup/config/StaticDataPool.h"
#include "ui/widgets/ScreenKit.h"

void ChongZhiPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("chongZhiBars", chongZhiBars);
    v.Field("btnYueKa", btnYueKa);
    v.Field("btnJiKa", btnJiKa);
    v.Field("btnZsKa", btnZsKa);
    v.Field("btnLeiChong", btnLeiChong);
    v.Field("btnQQ", btnQQ);
    v.Field("yuekaPt", yuekaPt);
    v.Field("jikaPt", jikaPt);
    v.Field("zskaPt", zskaPt);
    v.Field("leichongPt", leichongPt);
}

void ChongZhiPanel::Start() {
    for (plat::GameObject* b : {btnYueKa.Get(), btnLeiChong.Get(), btnQQ.Get(), btnJiKa.Get(), btnZsKa.Get()})
        if (b) BindClick(b, "ClickBtn", &ChongZhiPanel::ClickBtn);
    if (GameMain::instance && GameMain::instance->platId == PlatDefine::Plat_IOS_Offical)
        if (plat::GameObject* b = btnYueKa.Get()) {
            plat::Ref<ChongZhiPanel> self(this);
            // The callback holds a Ref and tests it on each press instead of capturing a bare
            // `this`, so a press after the panel is gone does nothing.
            plat::UIEventListener::Get(b)->onPress = [self](plat::GameObject* go, bool pressed) {
                if (ChongZhiPanel* p = self.Get()) p->BtnPress(go, pressed);
            };
        }
    const CallBackFunctionWithObject redraw(this, &ChongZhiPanel::ShowView);
    listeners_.Add(Opcodes::RESPONSE_CHONGZHI, redraw);
    // A payment that ended without a credit (failed, or its method panel closed) lets the
    // products take presses again.
    listeners_.Add(GameEventTypeDefine::PayFail, redraw);
    listeners_.Add(GameEventTypeDefine::PnClose, redraw);
    ShowView();
    ScreenKit::Show(btnQQ, PlatConfig::ShowQQ());
}

void ChongZhiPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void ChongZhiPanel::ShowView(const EventParam&) {
    PATCH_HOOK("ChongZhiPanel.ShowView", this);
    const StaticDataPool* t = StaticDataPool::instance;
    size_t i = 0;
    if (t && t->staticChongZhiPool)
        for (const StaticChongZhiVo& row : t->staticChongZhiPool->datapool) {
            // The filter runs before the slot check, so skipped rows use up no bar.
            if (row.id <= 10 || row.id > 16) continue;
            if (i >= chongZhiBars.size()) break;
            if (ChongZhiBar* bar = chongZhiBars[i].Get()) bar->Create(row);
            // Advances even when the slot has no bar, so the rows after it keep their places.
            ++i;
        }
    // All dots go dark first, so a missing model leaves none lit from an earlier draw.
    for (auto* pt : {&yuekaPt, &jikaPt, &zskaPt, &leichongPt}) ScreenKit::Show(*pt, false);
    const PayModel* m = PayUi::Model();
    if (!m) return;
    // A card's dot needs both a card still running and a reward not yet taken.
    ScreenKit::Show(yuekaPt, PayModel::Active(m->yuekaEndTime) && !m->yuekaGet);
    ScreenKit::Show(jikaPt, PayModel::Active(m->jikaEndTime) && !m->jikaGet);
    ScreenKit::Show(zskaPt, PayModel::Active(m->zskaEndTime) && !m->zskaGet);
    // One claimable row is enough. With rmb 500, rows of 100 and 300 and only 100 claimed, the 300
    // row lights the dot.
    if (t && t->staticActivePool)
        for (const StaticActiveVo* row : t->staticActivePool->GetStaticLeiChongVo(m->rmb, m->GetLeiChongDangCi()))
            if (!m->LeiChongClaimed(row->week) && m->rmb >= row->week) {
                ScreenKit::Show(leichongPt, true);
                break;
            }
}

void ChongZhiPanel::ClickBtn(plat::GameObject* button) {
    if (!button) return;
    // 0 means none of the card buttons. The numbers 1, 2 and 3 are what the card panel's Create
    // receives.
    const int card = button == btnYueKa.Get() ? 1 : button == btnJiKa.Get() ? 2 : button == btnZsKa.Get() ? 3 : 0;
    if (card) {
        if (plat::GameObject* go = ScreenKit::Open(PANEL_ID::QiYuePanel))
            if (auto* cards = go->GetComponent<YueKaPanel>()) cards->Create(card);
    } else if (button == btnLeiChong.Get()) {
        ScreenKit::Open(PANEL_ID::LeiChongPanel);
    } else if (button == btnQQ.Get()) {
        MobileMessageTool::AddQQGroupKey(this);
    }
}

// A press starts the hold timer and a release removes it, so only an unbroken hold reaches
// FinishAllPayment. Both events build the call from the same object and method, because the
// removal has to name the call that was added.
void ChongZhiPanel::BtnPress(plat::GameObject*, bool pressed) {
    TimeLine* timers = TimeLine::GetInstance();
    if (!timers) return;
    const TimeLineCall call(this, &ChongZhiPanel::FinishAllPayment);
    if (pressed) timers->AddTimeEvent(call, kHoldSeconds, {}, plat::ObjRef(gameObject()));
    else timers->RemoveTimeEvent(call);
}

void ChongZhiPanel::FinishAllPayment(const EventParam&) { ScreenKit::Open(PANEL_ID::CheckPaymentConfirmPanel); }
