#include "account/register/VisitorConfirmPanel.h"

#include "account/login/AccountCommand.h"
#include "account/login/LoginReply.h"
#include "account/register/AccountFormHooks.h"
#include "account/register/AccountFormUi.h"
#include "ui/widgets/ScreenKit.h"
#include "account/register/RegisterMobilePanel.h"
#include "account/register/VisitorLoginPanel.h"
#include "account/register/ZhuCePanel.h"
#include "platform/net/HttpClient.h"
#include "ui/panels/UIManager.h"

void VisitorConfirmPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnVisitorLogin", btnVisitorLogin);
    v.Field("btnFill", btnFill);
    v.Field("btnRegMobile", btnRegMobile);
    v.Field("btnRegNormal", btnRegNormal);
}

void VisitorConfirmPanel::Start() {
    for (const auto& b : {btnVisitorLogin, btnFill, btnRegMobile, btnRegNormal})
        if (b) BindClick(b.Get(), "BtnClick", &VisitorConfirmPanel::BtnClick);
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::NewLoginPanel);
}

void VisitorConfirmPanel::ClosePanel() {
    ScreenKit::Open(PANEL_ID::NewLoginPanel);
}

void VisitorConfirmPanel::BtnClick(plat::GameObject* obj) {
    UIManager* ui = UIManager::instance;
    const std::string name = obj ? obj->name() : std::string();
    if (name == "btnRegMobile" && ui) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::RegisterMobilePanel);
        if (auto* p = go ? go->GetComponent<RegisterMobilePanel>() : nullptr) p->CreateNickName(nickName);
    } else if (name == "btnRegNormal" && ui) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::ZhuCePanel);
        if (auto* p = go ? go->GetComponent<ZhuCePanel>() : nullptr) p->CreateNickName(nickName);
    } else if (name == "btnVisitorLogin" || name == "btnFill") {
        ifFill = name == "btnFill";
        StartTask(SendPkt(AccountCommand::SignedUrl("/YouKeReg", {})));
    }
}

plat::Task VisitorConfirmPanel::SendPkt(std::string url) {
    auto request = plat::HttpClient::Instance().Get(url);
    co_await plat::WaitFor(request);
    OnReply(LoginReply(*request));
}

void VisitorConfirmPanel::OnReply(const LoginReply& reply) {
    if (!reply.error.empty()) return ScreenKit::Tip(reply.error);
    if (reply.Code() != "YouKeReg" || reply.State() != "success") return;
    nickName = reply.Text("userName").value_or("");
    passward = reply.Text("passWord").value_or("");
    ScreenKit::Tip("注册成功");
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    if (ifFill) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::VisitorLoginPanel);
        if (auto* p = go ? go->GetComponent<VisitorLoginPanel>() : nullptr) p->CreateNickName(nickName);
        return;
    }
    plat::GameObject* login = AccountFormUi::OpenLoginPanel();
    if (login && AccountFormHooks::Get().changeUserName) AccountFormHooks::Get().changeUserName(login, nickName, passward);
    ui->Destroy(PANEL_ID::VisitorConfirmPanel);
    ui->Destroy(PANEL_ID::NewLoginPanel);
}
