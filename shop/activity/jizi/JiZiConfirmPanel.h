#pragma once
#include <string>

#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}
class SelfCheckBox;

// Asks before an exchange (1911); its check box stops the question for the rest of the login.
class JiZiConfirmPanel : public BasePanel {
public:
    PLAT_COMPONENT(JiZiConfirmPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(int32_t rowId, const std::string& text);
    void OnCheck(int);
    void BtnClick(plat::GameObject* button);

    plat::Ref<plat::GameObject> btnOK;
    plat::Ref<SelfCheckBox> selfCheckBox;
    plat::Ref<plat::UILabel> txtDesc;
    int32_t id = 0;
    std::string desc;

protected:
    void Start() override;
};
