#include "account/register/RegisterPanel.h"

#include "account/register/AccountFormUi.h"
#include "core/DataPool.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

void RegisterPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnRegMobile", btnRegMobile);
    v.Field("btnRegNormal", btnRegNormal);
    v.Field("btnLogin", btnLogin);
    v.Field("btnVisitorLogin", btnVisitorLogin);
}

void RegisterPanel::Start() {
    for (const auto& b : {btnRegMobile, btnRegNormal, btnLogin, btnVisitorLogin})
        BindClick(b.Get(), "BtnClick", &RegisterPanel::BtnClick);
    // A player with no account has to pick a way in.
    const bool hasAccount = DataPool::instance && !DataPool::instance->configVo.userName.empty();
    if (btnCloseBg) btnCloseBg->SetActive(hasAccount);
}

void RegisterPanel::BtnClick(plat::GameObject* btn) {
    UIManager* ui = UIManager::instance;
    if (!ui || !btn) return;
    const std::string name = btn->name();
    if (name == "btnRegMobile") {
        ScreenKit::Open(PANEL_ID::RegisterMobilePanel);
    } else if (name == "btnRegNormal") {
        ScreenKit::Open(PANEL_ID::ZhuCePanel);
    } else if (name == "btnLogin") {
        AccountFormUi::OpenLoginPanel();
        ui->Destroy(PANEL_ID::RegisterPanel);
    } else if (name == "btnVisitorLogin") {
        ui->CreateConfirmPanel("上一个游客账号将被覆盖，并且无法找回，是否确认？",
                               CallBackFunctionWithObject(this, &RegisterPanel::Confirm));
    }
}

void RegisterPanel::Confirm(const EventParam&) {
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    ui->Destroy(PANEL_ID::RegisterPanel);
    ScreenKit::Open(PANEL_ID::VisitorConfirmPanel);
}
