#pragma once
#include <string>

#include "core/CallBack.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

// The two-button confirm dialog (panel 1054). A click runs at most one callback, then closes it.
class ConfirmPanel : public BasePanel {
public:
    PLAT_COMPONENT(ConfirmPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(const std::string& desc, const CallBackFunctionWithObject& OK, const EventParam& paramOK = {},
                const CallBackFunctionWithObject& Cancel = {}, const EventParam& paramCancel = {},
                const std::string& strTitle = "提示", const std::string& strOK = "确认",
                const std::string& strCancel = "取消");
    // By the clicked object's name: "btnOK" or "btnCancel".
    void BtnClick(plat::GameObject* goObj);

    plat::Ref<plat::UILabel> txtDesc, txtTitle, txtOK, txtCancel;
    plat::Ref<plat::GameObject> btnOK, btnCancel;
    CallBackFunctionWithObject _OK, _Cancel;
    EventParam _paramOK, _paramCancel;

private:
    int fills_ = 0; // counts Create calls, so a click can tell that its callback refilled the dialog
};
