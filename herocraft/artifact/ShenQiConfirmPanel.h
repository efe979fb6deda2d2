#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

// The start confirmation of an unlock task (252); it closes itself when the task's pd 1096
// arrives.
class ShenQiConfirmPanel : public BasePanel {
public:
    PLAT_COMPONENT(ShenQiConfirmPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(int32_t templateId);
    void BtnClick(plat::GameObject* btn);
    void OnTask(const EventParam&);
    void OnResult(const EventParam&);

    plat::Ref<plat::GameObject> btnOK, btnCancel;
    int32_t heroTemplateId = 0;

private:
    BusListeners listeners_;
};
