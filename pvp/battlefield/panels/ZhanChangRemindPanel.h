#pragma once
#include "platform/runtime/GameObject.h"
#include "ui/panels/BasePanel.h"

// The weekend reminder the main screen shows once: into the entry screen, or the rules.
class ZhanChangRemindPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhanChangRemindPanel)
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::GameObject> btnGo, btnInfo;
};
