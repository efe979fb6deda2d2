#pragma once
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

// The squad notice (1117): read by everyone, edited by the leader. Opening it records the notice
// as seen, which puts out the hub's notice dot.
class ZuDuiGongGaoPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZuDuiGongGaoPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Show() override;
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::UILabel> txtGongGao;
    plat::Ref<plat::UIInput> input;
    plat::Ref<plat::GameObject> btnEdit, btnSave;

private:
    void Editing(bool on);
    bool Leader() const;
};
