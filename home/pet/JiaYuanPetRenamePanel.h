#pragma once
#include <string>

#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UIInput;
}

// Naming the pet (1110): the first name, or a new one for blood essence.
class JiaYuanPetRenamePanel : public BasePanel {
public:
    PLAT_COMPONENT(JiaYuanPetRenamePanel)
    static constexpr int kFirstName = 0, kRename = 1;
    static constexpr int kPrice = 10; // blood essence for a new name
    static constexpr size_t kMaxLength = 4; // UTF-16 units

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(int type);
    void ShowTexts();
    void BtnClick(plat::GameObject* btn);
    // The back key presses cancel, which in the first naming closes the pet panel too.
    void ClickCloseBg(plat::GameObject* goObj) override;
    // The tip of the first naming rule the input breaks; empty when it may be asked.
    static std::string NameTip(const std::string& input, int type);

    int type = kFirstName;
    plat::Ref<plat::UILabel> txtTitle, txtDesc;
    plat::Ref<plat::UIInput> inputName;
    plat::Ref<plat::GameObject> btnOK, btnCancel;
};
