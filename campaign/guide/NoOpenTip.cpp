#include "campaign/guide/NoOpenTip.h"

#include "platform/widgets/UIEventListener.h"
#include "ui/panels/UIManager.h"

void NoOpenTip::Fields(plat::FieldVisitor& v) { v.Field("btn", btn); }

void NoOpenTip::OnCreated() {
    plat::GameObject* target = btn ? btn.Get() : gameObject();
    if (!target) return;
    plat::Ref<NoOpenTip> self(this);
    plat::UIEventListener::Get(target)->onClick = [self](plat::GameObject* go) {
        if (NoOpenTip* t = self.Get()) t->BtnClick(go);
    };
}

void NoOpenTip::BtnClick(plat::GameObject*) {
    if (UIManager::instance) UIManager::instance->CreateTipsPanel("该功能暂未开放");
}
