/*
 * Runs one order check for each confirmation. OK subscribes to the device's answer and then sends
 * the request; the answer unsubscribes, shows either a tip or the order list, and closes this
 * panel. The subscription ends with the answer or with the panel's destruction, whichever comes
 * first.
 */
#include "shop/payment/CheckPaymentConfirmPanel.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/MobileMessageTool.h"
#include "platform/runtime/Log.h"
#include "shop/payment/CheckPaymentPanel.h"
#include "shop/payment/PayUi.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/panels/UIManager.h"

void CheckPaymentConfirmPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnOK", btnOK);
}

void CheckPaymentConfirmPanel::Start() {
    if (plat::GameObject* b = btnOK.Get()) BindClick(b, "BtnClick", &CheckPaymentConfirmPanel::BtnClick);
}

void CheckPaymentConfirmPanel::OnDestroyed() {
    Listen(false);
    BasePanel::OnDestroyed();
}

void CheckPaymentConfirmPanel::Listen(bool on) {
    EventCenter* bus = EventCenter::instance;
    // The flag keeps it to one registration, so a second OK press before the answer adds no second
    // listener.
    if (!bus || on == listening_) return;
    listening_ = on;
    const CallBackFunctionWithObject cb(this, &CheckPaymentConfirmPanel::OnCheckPaymentQueueThenFinish);
    if (on) bus->AddListener(GameEventTypeDefine::CheckPaymentQueue, cb);
    else bus->RemoveListener(GameEventTypeDefine::CheckPaymentQueue, cb);
}

void CheckPaymentConfirmPanel::BtnClick(plat::GameObject* button) {
    if (button != btnOK.Get()) return;
    Listen(true);
    MobileMessageTool::SendMessage(MobileMessageTool::Request_CheckPaymentQueue, "");
}

void CheckPaymentConfirmPanel::OnCheckPaymentQueueThenFinish(const EventParam& param) {
    Listen(false);
    const std::string* text = std::any_cast<std::string>(&param);
    if (!text) plat::Log::Error("CheckPaymentConfirmPanel: the order check answered without a text");
    // An answer without a text is logged, then handled like an empty one.
    if (!text || text->empty()) {
        ScreenKit::Tip("当前没有未到账的订单");
    } else if (plat::GameObject* go = ScreenKit::Open(PANEL_ID::CheckPaymentPanel)) {
        if (auto* list = go->GetComponent<CheckPaymentPanel>()) list->Create(*text);
    }
    // Closes the question after either outcome, also when the order list did not open.
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::CheckPaymentConfirmPanel);
}
