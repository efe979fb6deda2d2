#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

// On a button of a feature without content yet: a press only says so.
class NoOpenTip : public plat::Component {
public:
    PLAT_COMPONENT(NoOpenTip)

    void Fields(plat::FieldVisitor& v) override;
    void BtnClick(plat::GameObject* go);

    plat::Ref<plat::GameObject> btn;

protected:
    void OnCreated() override;
};
