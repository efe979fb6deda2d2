/*
 * Offers a quick registration with two buttons: either one hides the question, and btnConfirm then
 * sends a "reg" sign-in with empty name and password.
 */
#include "account/register/RegConfirm.h"

#include "account/login/LoginManager.h"
#include "ui/widgets/BindTap.h"

void RegConfirm::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("btnConfirm", btnConfirm);
    v.Field("btnCancel", btnCancel);
}

void RegConfirm::Start() {
    for (const auto& b : {btnConfirm, btnCancel})
        if (b)
            BindTap(this, b.Get(), "BtnClick", &RegConfirm::BtnClick);
}

void RegConfirm::BtnClick(plat::GameObject* goObj) {
    const std::string name = goObj ? goObj->name() : std::string();
    if (name != "btnConfirm" && name != "btnCancel") return;
    // Hidden, not destroyed, so the component is still there for the send below and the question
    // can be shown again.
    gameObject()->SetActive(false);
    // A quick registration: the server makes the name and the password.
    if (name == "btnConfirm" && LoginManager::loginInstance) LoginManager::loginInstance->SendLoginPkt("", "", "reg");
}
