#include "boot/start/GameGongGaoPanel.h"

#include "boot/start/RemoteText.h"
#include "core/GameSettings.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"

void GameGongGaoPanel::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("txtMsg", txtMsg);
    v.Field("btnClose", btnClose);
    v.Field("bgClose", bgClose);
    v.Field("ggUrl", ggUrl);
}

void GameGongGaoPanel::Start() {
    plat::Ref<GameGongGaoPanel> self(this);
    auto click = [self](plat::GameObject* go) {
        if (GameGongGaoPanel* p = self.Get()) p->BtnClick(go);
    };
    if (btnClose) plat::UIEventListener::Get(btnClose.Get())->onClick = click;
    if (bgClose) plat::UIEventListener::Get(bgClose.Get())->onClick = click;
    if (ggUrl.empty()) ggUrl = GameSettings::Instance().GetString("gameGongGaoUrl");
    StartTask(LoadGongGao());
}

plat::Task GameGongGaoPanel::LoadGongGao() {
    auto request = plat::HttpClient::Instance().Get(ggUrl);
    co_await plat::WaitFor(request);
    if (!RemoteText::Fetched(*request, "Announcement") || !RemoteText::Usable(request->Body(), "Announcement")) {
        gameObject()->runtime()->Destroy(gameObject());
        co_return;
    }
    if (txtMsg) txtMsg->SetText(request->Body());
}

void GameGongGaoPanel::BtnClick(plat::GameObject*) { gameObject()->runtime()->Destroy(gameObject()); }
