/*
 * Takes the order text in through OnRecord, then on a press records the pending order and sends
 * the device the request of the chosen method. The panel stays open after sending: PaySuccess
 * closes it, while PayFail only shows a tip and leaves both buttons usable. However it closes,
 * OnDestroyed announces it with PnClose.
 */
#include "shop/payment/ChongZhiMethodPanel.h"

#include "account/sdk/TalkingDataManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/MobileMessageTool.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/UIManager.h"

void ChongZhiMethodPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnWeiXin", btnWeiXin);
    v.Field("btnAlipay", btnAlipay);
}

void ChongZhiMethodPanel::Start() {
    for (plat::GameObject* b : {btnWeiXin.Get(), btnAlipay.Get()})
        if (b) BindClick(b, "BtnClick", &ChongZhiMethodPanel::BtnClick);
}

// The screen that started the purchase takes presses again once the choice is gone.
void ChongZhiMethodPanel::OnDestroyed() {
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::PnClose, plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}

void ChongZhiMethodPanel::OnRecord(const ChongZhiMethodArgs& record) {
    Create(record.ext);
}

void ChongZhiMethodPanel::Create(const std::string& ext) { payInfo = ext; }

void ChongZhiMethodPanel::BtnClick(plat::GameObject* button) {
    // The null test comes first because an unset button reference also reads as null and would
    // otherwise match a null press.
    const bool weiXin = button && button == btnWeiXin.Get();
    const bool alipay = button && button == btnAlipay.Get();
    if (!weiXin && !alipay) return;
    // The request text needs the server entry held by DataPool, so without it nothing is recorded
    // or sent.
    if (!DataPool::instance) return;
    // The pending order is written before the order leaves, so a quick credit finds it.
    if (TalkingDataManager::instance) TalkingDataManager::instance->AddPayment(payInfo, weiXin ? "微信" : "支付宝");
    MobileMessageTool::SendMessage(
        weiXin ? MobileMessageTool::Request_WeChatPay : MobileMessageTool::Request_Alipay,
        MobileMessageTool::PayText(DataPool::instance->staticServerListVo, weiXin ? "wx" : "zfb", payInfo));
}

void ChongZhiMethodPanel::PaySuccess(const EventParam&) {
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::ChongZhiMethodPanel);
    ScreenKit::Tip("充值成功！");
}

void ChongZhiMethodPanel::PayFail(const EventParam&) { ScreenKit::Tip("充值失败，请联系客服"); }
