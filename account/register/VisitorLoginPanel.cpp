#include "account/register/VisitorLoginPanel.h"

#include "account/login/AccountCommand.h"
#include "account/login/LoginReply.h"
#include "account/register/AccountFormHooks.h"
#include "ui/widgets/ScreenKit.h"
#include "account/register/RegisterMobilePanel.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/MobileMessageTool.h"
#include "platform/net/HttpClient.h"
#include "platform/widgets/Widget.h"
#include "startup/PlatConfig.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/UIManager.h"

namespace {
constexpr const char* kQQLogin = "QQLogin";
constexpr const char* kWeixinLogin = "WeixinLogin";

// The shared password of open-id accounts: a setting, never a literal.
std::string OpenIdPassword() { return GameSettings::Instance().GetString("openIdPassword"); }

int HeightOf(plat::GameObject* go) {
    auto* w = go ? go->GetComponent<plat::Widget>() : nullptr;
    return w ? w->height() : 0;
}
} // namespace

void VisitorLoginPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnRegMobile", btnRegMobile);
    v.Field("btnRegWeixin", btnRegWeixin);
    v.Field("btnRegQQ", btnRegQQ);
    v.Field("txtNow", txtNow);
}

void VisitorLoginPanel::OnRecord(const VisitorLoginArgs& record) {
    CreateNickName(record.platUserId);
}

void VisitorLoginPanel::CreateNickName(const std::string& nm) {
    nickName = nm;
    if (txtNow) txtNow->SetText(nickName);
}

void VisitorLoginPanel::Start() {
    for (const auto& b : {btnRegMobile, btnRegWeixin, btnRegQQ})
        if (b) BindClick(b.Get(), "BtnClick", &VisitorLoginPanel::BtnClick);
    if (txtNow) txtNow->SetText(nickName);
    if (EventCenter::instance) {
        EventCenter::instance->AddListener(GameEventTypeDefine::OnQQLogin,
                                           CallBackFunctionWithObject(this, &VisitorLoginPanel::OnQQLogin));
        EventCenter::instance->AddListener(GameEventTypeDefine::OnWeixinLogin,
                                           CallBackFunctionWithObject(this, &VisitorLoginPanel::OnWeixinLogin));
        listening_ = true;
    }
    if (btnRegQQ) btnRegQQ->SetActive(PlatConfig::ShowQQ());
    if (btnRegWeixin) btnRegWeixin->SetActive(PlatConfig::ShowWeiXin());
    if (btnRegMobile) btnRegMobile->SetActive(true);
    Layout();
}

void VisitorLoginPanel::Layout() {
    int y = 0;
    for (const auto& b : {btnRegQQ, btnRegWeixin, btnRegMobile}) {
        if (!b || !b->activeSelf()) continue;
        b->SetLocalPosition({b->localPosition().x, float(-y), 0});
        y += HeightOf(b.Get());
    }
}

void VisitorLoginPanel::OnDestroyed() {
    if (listening_ && EventCenter::instance) {
        EventCenter::instance->RemoveListener(GameEventTypeDefine::OnQQLogin,
                                              CallBackFunctionWithObject(this, &VisitorLoginPanel::OnQQLogin));
        EventCenter::instance->RemoveListener(GameEventTypeDefine::OnWeixinLogin,
                                              CallBackFunctionWithObject(this, &VisitorLoginPanel::OnWeixinLogin));
    }
    listening_ = false;
    BasePanel::OnDestroyed();
}

void VisitorLoginPanel::BtnClick(plat::GameObject* obj) {
    const std::string name = obj ? obj->name() : std::string();
    if (name == "btnRegMobile") {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::RegisterMobilePanel);
        if (auto* p = go ? go->GetComponent<RegisterMobilePanel>() : nullptr) p->CreateNickName(nickName);
    } else if (name == "btnRegWeixin") {
        MobileMessageTool::SendMessage(kWeixinLogin, "");
    } else if (name == "btnRegQQ") {
        MobileMessageTool::SendMessage(kQQLogin, "");
    }
}

void VisitorLoginPanel::OnQQLogin(const EventParam& obj) {
    if (const auto* id = std::any_cast<std::string>(&obj)) SendLoginPkt("qqopenid_" + *id, OpenIdPassword(), "reg");
}

void VisitorLoginPanel::OnWeixinLogin(const EventParam& obj) {
    if (const auto* id = std::any_cast<std::string>(&obj)) SendLoginPkt("weixinopenid_" + *id, OpenIdPassword(), "reg");
}

void VisitorLoginPanel::SendLoginPkt(const std::string& newName, const std::string& password, const std::string&) {
    StartTask(SendPkt(AccountCommand::SignedUrl(
        "/YouKeZhangHaoCheck",
        {{"nickName", newName}, {"password", password}, {"quickReg", "reg"}, {"oldnickName", nickName}})));
}

plat::Task VisitorLoginPanel::SendPkt(std::string url) {
    auto request = plat::HttpClient::Instance().Get(url);
    co_await plat::WaitFor(request);
    OnReply(LoginReply(*request));
}

void VisitorLoginPanel::OnReply(const LoginReply& reply) {
    if (!reply.error.empty()) return; // the player may press a bind button again
    const std::string code = reply.Code();
    if (code != "reg" && code != "YouKeZhangHaoCheck") return;
    if (reply.State() != "success") return ScreenKit::Tip("该账号已绑定！");
    const std::string userName = reply.Text("userName").value_or("");
    if (GameMain* gm = GameMain::instance) {
        gm->loginName = userName;
        gm->openId = userName;
    }
    if (DataPool* pool = DataPool::instance) {
        pool->configVo.openId = userName;
        pool->configVo.userName = userName;
        pool->configVo.password = reply.Text("passWord").value_or("");
        pool->roleName = userName;
    }
    if (AccountFormHooks::Get().saveConfig) AccountFormHooks::Get().saveConfig();
    if (UIManager* ui = UIManager::instance) {
        if (!ui->HadOpenPanel(ToInt(PANEL_ID::MainPanel))) ScreenKit::Open(PANEL_ID::LoginPanel2);
        for (PANEL_ID id : {PANEL_ID::VisitorLoginPanel, PANEL_ID::VisitorConfirmPanel, PANEL_ID::SetPanel,
                            PANEL_ID::NewLoginPanel})
            if (ui->HadOpenPanel(ToInt(id))) ui->Destroy(id);
    }
    ScreenKit::Tip("绑定成功！");
}
