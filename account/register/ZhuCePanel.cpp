#include "account/register/ZhuCePanel.h"

#include "account/login/AccountCommand.h"
#include "account/login/LoginReply.h"
#include "account/register/AccountFormUi.h"
#include "ui/widgets/ScreenKit.h"
#include "core/DataPool.h"
#include "platform/net/HttpClient.h"
#include "platform/text/Utf.h"
#include "ui/panels/UIManager.h"

void ZhuCePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("inputUserName", inputUserName);
    v.Field("inputPassword", inputPassword);
    v.Field("inputConfirm", inputConfirm);
    v.Field("btnZhuChe", btnZhuChe);
    v.Field("txtWarn1", txtWarn1);
    v.Field("txtWarn2", txtWarn2);
}

void ZhuCePanel::Start() {
    BindClick(btnZhuChe.Get(), "BtnClick", &ZhuCePanel::BtnClick);
    AccountFormUi::BindFocus(this, {inputUserName, inputPassword, inputConfirm}, &ZhuCePanel::InputSelect);
    ScreenKit::Show(txtWarn1, false);
    ScreenKit::Show(txtWarn2, false);
}

std::string ZhuCePanel::Check() const {
    const std::string name = AccountFormUi::Value(inputUserName);
    if (name.empty()) return "用户名不能为空";
    bool space = false, hanzi = false, fullWidth = false;
    for (size_t pos = 0; pos < name.size();) {
        const char32_t c = plat::Utf::Decode(name, pos);
        space = space || c == ' ';
        hanzi = hanzi || (c >= 0x4E00 && c <= 0x9FA5) || (c >= 0xF900 && c <= 0xFA2D);
        fullWidth = fullWidth || (c >= 0xFF00 && c <= 0xFFEF);
    }
    if (space) return "用户名中不能含有空格";
    if (hanzi) return "用户名中不能含有中文";
    if (fullWidth) return "用户名中不能含有标点符号";
    const std::string password = AccountFormUi::Value(inputPassword);
    if (password.empty()) return "密码不能为空";
    if (plat::Utf::Utf16Length(password) < 6) return "密码长度不足";
    if (password != AccountFormUi::Value(inputConfirm)) return "密码与确认密码不同";
    return {};
}

void ZhuCePanel::BtnClick(plat::GameObject* goObj) {
    if (!goObj || goObj->name() != "btnZhuChe") return;
    const std::string tip = Check();
    if (!tip.empty()) return ScreenKit::Tip(tip);
    const std::string name = AccountFormUi::Value(inputUserName);
    const std::string password = AccountFormUi::Value(inputPassword);
    if (!nickName.empty())
        StartTask(SendPkt(AccountCommand::SignedUrl(
            "/YouKeZhangHaoCheck",
            {{"nickName", name}, {"password", password}, {"quickReg", "reg"}, {"oldnickName", nickName}})));
    else
        StartTask(SendPkt(AccountCommand::SignedUrl("", {{"nickName", name}, {"password", password}, {"quickReg", "reg"}})));
}

plat::Task ZhuCePanel::SendPkt(std::string url) {
    auto request = plat::HttpClient::Instance().Get(url);
    co_await plat::WaitFor(request);
    OnReply(LoginReply(*request));
}

void ZhuCePanel::OnReply(const LoginReply& reply) {
    if (!reply.error.empty()) return ScreenKit::Tip(reply.error);
    const std::string code = reply.Code();
    if (code != "reg" && code != "YouKeZhangHaoCheck") return;
    const std::string state = reply.State();
    if (state == "nicknameerror") return ScreenKit::Tip("游客账号不存在");
    if (state != "success") return ScreenKit::Tip("注册失败，用户名已存在");
    ScreenKit::Tip("注册成功");
    if (UIManager* ui = UIManager::instance) {
        ui->Destroy(PANEL_ID::ZhuCePanel);
        AccountFormUi::CloseRegistrationPanels();
        AccountFormUi::OpenLoginPanel();
    }
    if (DataPool* pool = DataPool::instance) {
        pool->configVo.userName = reply.Text("userName").value_or("");
        pool->configVo.password = reply.Text("passWord").value_or("");
    }
}

void ZhuCePanel::InputSelect(plat::GameObject* obj, bool status) {
    const std::string name = obj ? obj->name() : std::string();
    const bool differ = AccountFormUi::Value(inputPassword) != AccountFormUi::Value(inputConfirm);
    if (name == "inputPassword") {
        if (status) return ScreenKit::Show(txtWarn1, false);
        const size_t length = plat::Utf::Utf16Length(AccountFormUi::Value(inputPassword));
        if (length >= 1 && length <= 5) AccountFormUi::Warn(txtWarn1, "密码长度不能少于六位");
        else if (length >= 6) ScreenKit::Show(txtWarn1, false);
        ScreenKit::Show(txtWarn2, differ);
    } else if (name == "inputConfirm") {
        ScreenKit::Show(txtWarn2, !status && differ);
    }
}
