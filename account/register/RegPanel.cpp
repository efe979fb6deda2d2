/*
 * Registers a typed user name and password through LoginManager, using the sign-in packet with
 * "reg". The checks run in order and the first failure shows its tip and stops, so nothing is sent
 * until all three pass. Sending does not close the panel; btnClose does.
 */
#include "account/register/RegPanel.h"

#include "account/login/LoginManager.h"
#include "account/register/AccountFormUi.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/panels/UIManager.h"

void RegPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtUserName", txtUserName);
    v.Field("txtPassword", txtPassword);
    v.Field("txtPasswordConfirm", txtPasswordConfirm);
    v.Field("btnOK", btnOK);
    v.Field("btnClose", btnClose);
}

void RegPanel::Start() {
    BindClick(btnOK.Get(), "BtnClick", &RegPanel::BtnClick);
    BindClick(btnClose.Get(), "BtnClick", &RegPanel::BtnClick);
}

void RegPanel::BtnClick(plat::GameObject* goObj) {
    const std::string name = goObj ? goObj->name() : std::string();
    if (name == "btnClose") {
        // With no panel number set there is nothing to destroy.
        if (UIManager::instance && intPanelId) UIManager::instance->DestroyInt(intPanelId);
        return;
    }
    if (name != "btnOK") return;
    const std::string user = AccountFormUi::Value(txtUserName);
    const std::string password = AccountFormUi::Value(txtPassword);
    if (user.empty()) return ScreenKit::Tip("用户名不能为空");
    // Needed besides the comparison below, since two empty fields are equal and would pass it.
    if (password.empty()) return ScreenKit::Tip("密码不能为空");
    if (password != AccountFormUi::Value(txtPasswordConfirm)) return ScreenKit::Tip("密码与确认密码不同");
    if (LoginManager::loginInstance) LoginManager::loginInstance->SendLoginPkt(user, password, "reg");
}
