/*
 * Registers a phone account, or binds a guest account to a phone when nickName is set. btnCode
 * asks for an SMS code and btnReg sends that code with the password; OnReply sorts the answers by
 * their code into those two steps. A successful registration goes to OnRegistered, which closes
 * the panels, stores the account in GameMain and DataPool and then has it saved.
 */
#include "account/register/RegisterMobilePanel.h"

#include "account/login/AccountCommand.h"
#include "account/login/LoginReply.h"
#include "account/register/AccountFormHooks.h"
#include "account/register/AccountFormUi.h"
#include "ui/widgets/ScreenKit.h"
#include "account/register/SmsCountdown.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "platform/text/Utf.h"
#include "ui/panels/UIManager.h"

RegisterMobilePanel::RegisterMobilePanel() : SmsCodePanel("/LoginMobileYanZheng", "yanzheng") {}

void RegisterMobilePanel::Fields(plat::FieldVisitor& v) {
    SmsCodePanel::Fields(v);
    v.Field("inputCode", inputCode);
    v.Field("inputPassword", inputPassword);
    v.Field("inputConfirm", inputConfirm);
    v.Field("btnCode", btnCode);
    v.Field("btnReg", btnReg);
    v.Field("txtWarn1", txtWarn1);
    v.Field("txtWarn2", txtWarn2);
}

void RegisterMobilePanel::Start() {
    BindClick(btnCode.Get(), "BtnClick", &RegisterMobilePanel::BtnClick);
    BindClick(btnReg.Get(), "BtnClick", &RegisterMobilePanel::BtnClick);
    AccountFormUi::BindFocus(this, {inputPhone, inputCode, inputPassword, inputConfirm}, &RegisterMobilePanel::InputSelect);
    ScreenKit::Show(txtWarn1, false);
    ScreenKit::Show(txtWarn2, false);
}

void RegisterMobilePanel::BtnClick(plat::GameObject* obj) {
    const std::string name = obj ? obj->name() : std::string();
    const std::string phone = AccountFormUi::Value(inputPhone);
    if (name == "btnCode") {
        // The wait is tested before the number, so during it even a malformed phone gets the
        // waiting tip. PasswordResetPanel starts and reads the same countdown, so a code requested
        // there holds this button back as well.
        const int left = SmsCountdown::SecondsLeft();
        if (left >= 0) return ScreenKit::Tip(std::to_string(left) + "秒后才能再次接收验证码");
        if (plat::Utf::Utf16Length(phone) != 11) return ScreenKit::Tip("手机号输入有误");
        RequestCode(phone);
        return;
    }
    if (name != "btnReg") return;
    const std::string password = AccountFormUi::Value(inputPassword);
    if (password.empty()) return ScreenKit::Tip("密码不能为空");
    if (password != AccountFormUi::Value(inputConfirm)) return ScreenKit::Tip("密码与确认密码不同");
    const std::string code = AccountFormUi::Value(inputCode);
    // A guest's request goes to its own address and also carries nickName, by which the server can
    // tell which guest account is meant. OnReply accepts the reply codes of both kinds.
    if (!nickName.empty())
        StartTask(SendPkt(AccountCommand::SignedUrl(
            "/YouKePhoneCheck", {{"MOBILE", phone}, {"CODE", code}, {"password", password}, {"nickName", nickName}})));
    else
        StartTask(SendPkt(
            AccountCommand::SignedUrl("/LoginMobileCheck", {{"MOBILE", phone}, {"CODE", code}, {"password", password}})));
}

void RegisterMobilePanel::OnReply(const LoginReply& reply) {
    if (!reply.error.empty()) return ScreenKit::Tip(reply.error);
    const std::string code = reply.Code(), state = reply.State();
    if (code == "yanzheng" || code == "YouKePhoneYanZheng") {
        if (state == "success") {
            ScreenKit::Tip("验证码已发送，请等待短信");
            // Started only once the server reports the code as sent, so a refused number can be
            // corrected and tried again without waiting.
            SmsCountdown::Start();
        } else if (state == "hadUser") {
            ScreenKit::Tip("该手机已注册");
        }
        return;
    }
    if (code != "yanzhengcheck" && code != "YouKePhoneCheck") return;
    if (state == "success") OnRegistered(reply);
    else if (state == "hadUser") ScreenKit::Tip("验证码获取失败，手机号已存在");
    else if (state == "error") ScreenKit::Tip("验证码有误");
    else if (state == "nicknameerror") ScreenKit::Tip("游客账号有误");
}

void RegisterMobilePanel::OnRegistered(const LoginReply& reply) {
    // The account is taken from the reply, not from the inputs; a missing field becomes "".
    const std::string userName = reply.Text("userName").value_or("");
    const std::string password = reply.Text("passWord").value_or("");
    ScreenKit::Tip("注册成功");
    UIManager* ui = UIManager::instance;
    if (ui) {
        AccountFormUi::CloseRegistrationPanels();
        // From here on only locals and shared objects are used, no member of this panel, because
        // it has just been destroyed. Keep it so when adding steps.
        ui->Destroy(PANEL_ID::RegisterMobilePanel);
        // With the main panel open the player is already past sign-in, so the account panel is not
        // brought up.
        if (!ui->HadOpenPanel(ToInt(PANEL_ID::MainPanel))) AccountFormUi::OpenLoginPanel();
    }
    if (GameMain* gm = GameMain::instance) {
        gm->userName = userName;
        gm->loginName = userName;
    }
    if (DataPool* pool = DataPool::instance) {
        // Filled before saveConfig runs, since that hook writes configVo to its file; the other
        // way round the old account would be saved.
        pool->configVo.userName = userName;
        pool->configVo.password = password;
    }
    AccountFormHooks& hooks = AccountFormHooks::Get();
    if (hooks.saveConfig) hooks.saveConfig();
    if (hooks.adReportRegister) hooks.adReportRegister();
}

void RegisterMobilePanel::ShowWarn2IfDiffers() {
    // Only raises the warning and never hides it; hiding is left to the confirmation field.
    if (AccountFormUi::Value(inputPassword) != AccountFormUi::Value(inputConfirm))
        ScreenKit::Show(txtWarn2, true);
}

void RegisterMobilePanel::InputSelect(plat::GameObject* obj, bool status) {
    const std::string name = obj ? obj->name() : std::string();
    if (name == "inputPassword") {
        const std::string password = AccountFormUi::Value(inputPassword);
        if (status) {
            // The hint is for an empty field; otherwise an old length warning is removed while the
            // player edits.
            if (password.empty()) AccountFormUi::Warn(txtWarn1, "为您的账号设置6~15位的密码");
            else ScreenKit::Show(txtWarn1, false);
            return;
        }
        // Counted in UTF-16 units, not bytes: two Chinese characters have length 2 and are too
        // short, though they take 6 bytes in UTF-8. An empty field changes nothing, so the hint
        // stays.
        const size_t length = plat::Utf::Utf16Length(password);
        if (length >= 1 && length <= 5) AccountFormUi::Warn(txtWarn1, "密码长度不足");
        else if (length >= 6) ScreenKit::Show(txtWarn1, false);
        ShowWarn2IfDiffers();
    } else if (name == "inputConfirm") {
        // Leaving this field sets the label either way, so a corrected confirmation also clears
        // the warning.
        if (status) ScreenKit::Show(txtWarn2, false);
        else ScreenKit::Show(txtWarn2, AccountFormUi::Value(inputPassword) != AccountFormUi::Value(inputConfirm));
    }
}
