#pragma once
#include "platform/widgets/UIInput.h"
#include "ui/panels/BasePanel.h"

// Founding a squad (1079): a name tested here before the request, 100 blood essence.
class ZuDuiCreateTeamPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZuDuiCreateTeamPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    virtual void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::UIInput> inputTeamName;
    plat::Ref<plat::GameObject> txtWarn, btnOK;

protected:
    std::string Name() const { return inputTeamName.Get() ? inputTeamName.Get()->value() : std::string(); }
    // The name passed the tests; false when it did not (the tip is shown).
    bool Checked() const;
};
