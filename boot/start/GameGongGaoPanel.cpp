/*
 * Fetches the announcement text and puts it into a label, one request per opening. `Start` binds
 * both close controls and starts the download; if the text cannot be fetched or used, the panel
 * destroys itself, just as it does on a tap.
 */
#include "boot/start/GameGongGaoPanel.h"

#include "boot/start/RemoteText.h"
#include "core/GameSettings.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UILabel.h"
#include "ui/widgets/BindTap.h"

void GameGongGaoPanel::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("txtMsg", txtMsg);
    v.Field("btnClose", btnClose);
    v.Field("bgClose", bgClose);
    v.Field("ggUrl", ggUrl);
}

void GameGongGaoPanel::Start() {
    if (btnClose) BindTap(this, btnClose.Get(), "BtnClick", &GameGongGaoPanel::BtnClick);
    if (bgClose) BindTap(this, bgClose.Get(), "BtnClick", &GameGongGaoPanel::BtnClick);
    // An address set in the layout takes precedence; the setting only fills an empty field, and
    // must do so before the download starts.
    if (ggUrl.empty()) ggUrl = GameSettings::Instance().GetString("gameGongGaoUrl");
    StartTask(LoadGongGao());
}

plat::Task GameGongGaoPanel::LoadGongGao() {
    auto request = plat::HttpClient::Instance().Get(ggUrl);
    co_await plat::WaitFor(request);
    // `Fetched` is tested first, so the body is examined only after a successful request.
    if (!RemoteText::Fetched(*request, "Announcement") || !RemoteText::Usable(request->Body(), "Announcement")) {
        gameObject()->runtime()->Destroy(gameObject());
        co_return;
    }
    if (txtMsg) txtMsg->SetText(request->Body());
}

void GameGongGaoPanel::BtnClick(plat::GameObject*) { gameObject()->runtime()->Destroy(gameObject()); }
