#include "account/register/ZhuCeResetPanel.h"

#include "account/login/AccountCommand.h"
#include "account/login/LoginReply.h"
#include "account/register/AccountFormUi.h"
#include "ui/widgets/ScreenKit.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "platform/net/HttpClient.h"
#include "platform/text/Utf.h"
#include "ui/panels/UIManager.h"

void ZhuCeResetPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtOld", txtOld);
    v.Field("txtPassWord", txtPassWord);
    v.Field("txtPasswordConfirm", txtPasswordConfirm);
    v.Field("btnZhuChe", btnZhuChe);
    v.Field("txtWarn1", txtWarn1);
    v.Field("txtWarn2", txtWarn2);
}

void ZhuCeResetPanel::Start() {
    BindClick(btnZhuChe.Get(), "BtnClick", &ZhuCeResetPanel::BtnClick);
    AccountFormUi::BindFocus(this, {txtOld, txtPassWord, txtPasswordConfirm}, &ZhuCeResetPanel::InputSelect);
    ScreenKit::Show(txtWarn1, false);
    ScreenKit::Show(txtWarn2, false);
}

void ZhuCeResetPanel::BtnClick(plat::GameObject*) {
    const std::string fresh = AccountFormUi::Value(txtPassWord);
    if (fresh.empty()) return ScreenKit::Tip("新密码不能为空");
    if (plat::Utf::Utf16Length(fresh) < 6) return ScreenKit::Tip("密码长度不足");
    if (fresh != AccountFormUi::Value(txtPasswordConfirm)) return ScreenKit::Tip("密码与确认密码不同");
    const std::string userName = GameMain::instance ? GameMain::instance->userName : std::string();
    DataPool* pool = DataPool::instance;
    if (userName.empty() || !pool) return;
    // Signed with the default key even after the game login, as the account server expects.
    const std::string keyTime = AccountCommand::KeyTime();
    const std::string digest = pool->GetLoginKey(pool->defaultKey, std::stoll(keyTime), "", "");
    const std::string sign = digest.size() >= 7 ? digest.substr(1, 6) : std::string();
    StartTask(SendPkt(AccountCommand::UnsignedUrl("/ChangePassWord", {{"nickName", userName},
                                                                      {"password", AccountFormUi::Value(txtOld)},
                                                                      {"password2", fresh},
                                                                      {"sign", sign},
                                                                      {"keyTime", keyTime}})));
}

plat::Task ZhuCeResetPanel::SendPkt(std::string url) {
    auto request = plat::HttpClient::Instance().Get(url);
    co_await plat::WaitFor(request);
    OnReply(LoginReply(*request));
}

void ZhuCeResetPanel::OnReply(const LoginReply& reply) {
    if (!reply.error.empty()) return ScreenKit::Tip(reply.error);
    if (reply.Code() != "ChangePassWord") return;
    if (reply.State() != "success") return ScreenKit::Tip("旧密码不正确");
    if (DataPool* pool = DataPool::instance) {
        const std::string password = reply.Text("passWord").value_or(""), userName = reply.Text("userName").value_or("");
        if (!password.empty()) pool->configVo.password = password;
        if (!userName.empty()) {
            pool->configVo.userName = userName;
            pool->roleName = userName;
        }
    }
    ScreenKit::Tip("密码修改成功");
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::ZhuCeResetPanel);
}

void ZhuCeResetPanel::InputSelect(plat::GameObject* obj, bool status) {
    if (status || !obj) return;
    const bool differ = AccountFormUi::Value(txtPassWord) != AccountFormUi::Value(txtPasswordConfirm);
    if (obj->name() == "txtPassWord") {
        const size_t length = plat::Utf::Utf16Length(AccountFormUi::Value(txtPassWord));
        if (length >= 1 && length <= 5) {
            AccountFormUi::Warn(txtWarn1, "密码长度不能小于六位");
        } else if (length >= 6 && txtWarn1) {
            txtWarn1->SetText("");
            ScreenKit::Show(txtWarn1, false);
        }
        if (differ) ScreenKit::Show(txtWarn2, true);
    } else if (obj->name() == "txtConfirm") {
        if (differ) ScreenKit::Show(txtWarn2, true);
    }
}
