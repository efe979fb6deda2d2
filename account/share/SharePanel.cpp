/*
 * Sends a share request for the button clicked and waits for the outcome as an event. Start binds
 * the buttons, subscribes to the success and failure events and reads the page address that
 * ShareText puts into the request. A success unsubscribes, claims the reward if it is still open
 * and closes the panel. A failure only shows a tip, so the listeners stay for the next try.
 */
#include "account/share/SharePanel.h"

#include "account/sdk/SdkCommon.h"
#include "account/sdk/SdkPayFacts.h"
#include "account/share/ShouChongPacket.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/MobileMessageTool.h"
#include "ui/panels/UIManager.h"

void SharePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnQQ", btnQQ);
    v.Field("btnQzone", btnQzone);
    v.Field("btnWeiXin", btnWeiXin);
    v.Field("btnPengYouQuan", btnPengYouQuan);
}

void SharePanel::Start() {
    // The buttons share one handler, which tells them apart by object name; a button not set in
    // the template is skipped.
    for (plat::GameObject* b : {btnQQ.Get(), btnQzone.Get(), btnWeiXin.Get(), btnPengYouQuan.Get()})
        if (b) BindClick(b, "BtnClick", &SharePanel::BtnClick);
    if (EventCenter* ev = EventCenter::instance) {
        ev->AddListener(GameEventTypeDefine::ShareSuccess, CallBackFunctionWithObject(this, &SharePanel::OnShareSuccess));
        ev->AddListener(GameEventTypeDefine::ShareFail, CallBackFunctionWithObject(this, &SharePanel::OnShareFail));
        // Set only when the listeners were really added, so StopListening removes nothing that was
        // never there.
        listening_ = true;
    }
    shareMsg = GameSettings::Instance().GetString("sharePageUrl");
}

void SharePanel::StopListening() {
    // Runs twice after a successful share, first from OnShareSuccess and then from OnDestroyed;
    // the flag makes the second call do nothing.
    if (EventCenter* ev = EventCenter::instance; ev && listening_) {
        ev->RemoveListener(GameEventTypeDefine::ShareSuccess, CallBackFunctionWithObject(this, &SharePanel::OnShareSuccess));
        ev->RemoveListener(GameEventTypeDefine::ShareFail, CallBackFunctionWithObject(this, &SharePanel::OnShareFail));
    }
    listening_ = false;
}

void SharePanel::OnDestroyed() {
    // A share answered after the panel is gone is not seen (and claims nothing).
    StopListening();
    BasePanel::OnDestroyed();
}

void SharePanel::Create(const std::string&) {}

std::string SharePanel::ShareText() const {
    // Parts in order: title, text, page address, icon address, title again. "|" is the separator,
    // so neither configured address may contain one.
    return std::string(kTitle) + "|\n人族濒临灭绝，放置拯救世界！|" + shareMsg + "|" +
           GameSettings::Instance().GetString("shareIconUrl") + "|" + kTitle;
}

void SharePanel::BtnClick(plat::GameObject* btn) {
    // The names must match the template's objects: renaming a button there leaves request null,
    // and its click sends nothing.
    const std::string name = btn ? btn->name() : std::string();
    const char* request = name == "btnQQ"            ? MobileMessageTool::Request_ShareQQ
                          : name == "btnQzone"       ? MobileMessageTool::Request_ShareQzone
                          : name == "btnWeiXin"      ? MobileMessageTool::Request_ShareMsg
                          : name == "btnPengYouQuan" ? MobileMessageTool::Request_ShareTimeLine
                                                     : nullptr;
    if (request) MobileMessageTool::SendMessage(request, ShareText());
}

void SharePanel::OnShareSuccess(const EventParam&) {
    // The panel is done: a repeated answer during its closing animation must not claim again.
    StopListening();
    SdkCommon::Tip("分享成功");
    // Asks for the reward only while the payment facts show no share yet; a later share still gets
    // the tip and closes the panel.
    if (!SdkPayFacts::Share()) {
        ShouChongPacket pkt;
        pkt.oprate = ShouChongPacket::SHARE;
        if (GameMain* gm = GameMain::instance) gm->Send(pkt);
    }
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::SharePanel);
}

void SharePanel::OnShareFail(const EventParam&) { SdkCommon::Tip("分享失败"); }
