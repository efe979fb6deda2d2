/*
 * Resets a phone account's password in two requests: btnYanZhengMa asks for an SMS code, then
 * btnReg sends the phone, the code and the new password. Both answers arrive in OnReply, which
 * tells them apart by their code, "find" or "findcheck". After a successful reset the name and
 * password from the reply go into the account panel, if it is open, and this panel is destroyed.
 */
#include "account/register/PasswordResetPanel.h"

#include "account/login/AccountCommand.h"
#include "account/login/LoginReply.h"
#include "account/register/AccountFormHooks.h"
#include "account/register/AccountFormUi.h"
#include "ui/widgets/ScreenKit.h"
#include "account/register/SmsCountdown.h"
#include "platform/text/Utf.h"
#include "ui/panels/UIManager.h"

PasswordResetPanel::PasswordResetPanel() : SmsCodePanel("/FindMobileMiMa", "find") {}

void PasswordResetPanel::Fields(plat::FieldVisitor& v) {
    SmsCodePanel::Fields(v);
    v.Field("inputCode", inputCode);
    v.Field("inputPassword", inputPassword);
    v.Field("inputConfirm", inputConfirm);
    v.Field("btnYanZhengMa", btnYanZhengMa);
    v.Field("btnReg", btnReg);
    v.Field("txtWarn1", txtWarn1);
    v.Field("txtWarn2", txtWarn2);
}

void PasswordResetPanel::Start() {
    BindClick(btnYanZhengMa.Get(), "BtnClick", &PasswordResetPanel::BtnClick);
    BindClick(btnReg.Get(), "BtnClick", &PasswordResetPanel::BtnClick);
    // All four inputs report their focus, but InputSelect acts only on the two password fields.
    AccountFormUi::BindFocus(this, {inputPhone, inputCode, inputPassword, inputConfirm},
                                &PasswordResetPanel::InputSelect);
    ScreenKit::Show(txtWarn1, false);
    ScreenKit::Show(txtWarn2, false);
}

void PasswordResetPanel::BtnClick(plat::GameObject* obj) {
    const std::string name = obj ? obj->name() : std::string();
    const std::string phone = AccountFormUi::Value(inputPhone);
    if (name == "btnYanZhengMa") {
        // Only the length is tested, in UTF-16 units; whether the number exists is left to the
        // server.
        if (plat::Utf::Utf16Length(phone) != 11) return ScreenKit::Tip("手机号格式不正确");
        const int left = SmsCountdown::SecondsLeft();
        // Zero still counts as waiting; only a negative value frees the button.
        if (left >= 0) return ScreenKit::Tip(std::to_string(left) + "秒后才能再次接收验证码");
        RequestCode(phone);
        return;
    }
    if (name != "btnReg") return;
    const std::string password = AccountFormUi::Value(inputPassword);
    if (password.empty()) return ScreenKit::Tip("密码不能为空");
    // Stops a mistyped password before it is sent, since the request carries it only once.
    if (password != AccountFormUi::Value(inputConfirm)) return ScreenKit::Tip("密码与确认密码不同");
    StartTask(SendPkt(AccountCommand::SignedUrl(
        "/FindMobileCheck", {{"MOBILE", phone}, {"CODE", AccountFormUi::Value(inputCode)}, {"password", password}})));
}

void PasswordResetPanel::OnReply(const LoginReply& reply) {
    if (!reply.error.empty()) return ScreenKit::Tip(reply.error);
    const std::string code = reply.Code(), state = reply.State();
    if (code == "find") {
        // Only a code the server reports as sent starts the wait; any other answer says why not.
        if (state == "success") {
            ScreenKit::Tip("验证码已发送");
            SmsCountdown::Start();
        } else {
            // The raw state is shown when the server gives no reason, so the tip still tells
            // something.
            const std::string reason = reply.Text("reason").value_or("");
            ScreenKit::Tip(reason.empty() ? state : reason);
        }
        return;
    }
    if (code != "findcheck") return;
    if (state != "success") return ScreenKit::Tip("验证码有误");
    UIManager* ui = UIManager::instance;
    plat::GameObject* login = ui ? ui->GetPanelById(PANEL_ID::LoginPanel) : nullptr;
    // The values come from the reply, not from the inputs. With the account panel closed this step
    // is skipped, and the success tip still follows.
    if (login && AccountFormHooks::Get().changeUserName)
        AccountFormHooks::Get().changeUserName(login, reply.Text("userName").value_or(""), reply.Text("passWord").value_or(""));
    ScreenKit::Tip("修改密码成功");
    if (ui) ui->Destroy(PANEL_ID::PasswordResetPanel);
}

void PasswordResetPanel::InputSelect(plat::GameObject* obj, bool status) {
    const std::string name = obj ? obj->name() : std::string();
    const bool differ = AccountFormUi::Value(inputPassword) != AccountFormUi::Value(inputConfirm);
    if (name == "inputPassword") {
        if (status) {
            ScreenKit::Show(txtWarn1, false);
            // The length hint appears only in an empty field; text typed earlier just has its old
            // warning removed until focus is lost again.
            if (AccountFormUi::Value(inputPassword).empty())
                AccountFormUi::Warn(txtWarn1, "为您的账号设置6~15位的密码");
            return;
        }
        const size_t length = plat::Utf::Utf16Length(AccountFormUi::Value(inputPassword));
        // A length of 0 matches neither branch, so the hint shown on focus stays. Three characters
        // raise the warning, six hide it.
        if (length >= 1 && length <= 5) AccountFormUi::Warn(txtWarn1, "密码长度不足");
        else if (length >= 6) ScreenKit::Show(txtWarn1, false);
        // The pair is compared on leaving this field too, because the password may be changed
        // after the confirmation was typed.
        if (differ) ScreenKit::Show(txtWarn2, true);
    } else if (name == "inputConfirm") {
        if (status) ScreenKit::Show(txtWarn2, false);
        else if (differ) ScreenKit::Show(txtWarn2, true);
    }
}
