#pragma once
#include "core/CallBack.h"
#include "platform/widgets/UIInput.h"
#include "ui/panels/BasePanel.h"

// The rename dialog (213): checks the name, asks to spend 100 diamonds, sends it, and stays
// open until the server's pd 1002 says whether the name was free.
class RenamePanel : public BasePanel {
public:
    PLAT_COMPONENT(RenamePanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void BtnClick(plat::GameObject* btn);
    void ChangeName(const EventParam& obj);
    void CreateRole(const EventParam& obj1);

    plat::Ref<plat::UIInput> inputName;
    plat::Ref<plat::GameObject> btnOK;

protected:
    void OnDestroyed() override;

private:
    std::string Text() const;
    bool listening_ = false;
};
