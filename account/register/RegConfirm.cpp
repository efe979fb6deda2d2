#include "account/register/RegConfirm.h"

#include "account/login/LoginManager.h"
#include "platform/widgets/UIEventListener.h"

void RegConfirm::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("btnConfirm", btnConfirm);
    v.Field("btnCancel", btnCancel);
}

void RegConfirm::Start() {
    plat::Ref<RegConfirm> self(this);
    for (const auto& b : {btnConfirm, btnCancel})
        if (b)
            plat::UIEventListener::Get(b.Get())->onClick = [self](plat::GameObject* go) {
                if (RegConfirm* c = self.Get()) c->BtnClick(go);
            };
}

void RegConfirm::BtnClick(plat::GameObject* goObj) {
    const std::string name = goObj ? goObj->name() : std::string();
    if (name != "btnConfirm" && name != "btnCancel") return;
    gameObject()->SetActive(false);
    // A quick registration: the server makes the name and the password.
    if (name == "btnConfirm" && LoginManager::loginInstance) LoginManager::loginInstance->SendLoginPkt("", "", "reg");
}
