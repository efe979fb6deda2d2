#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIInput.h"
#include "ui/panels/BasePanel.h"

// The rename dialog of a saved line-up (panel 421): 1 to 4 characters of Chinese, letters,
// digits or underscore, no banned word inside.
class BuZhenRenamePanel : public BasePanel {
public:
    PLAT_COMPONENT(BuZhenRenamePanel)

    static constexpr size_t kMaxLength = 4; // in UTF-16 units, as the game counts characters

    void Fields(plat::FieldVisitor& v) override;
    void Create(int index);
    void ClickOK(plat::GameObject* = nullptr);

    // The refusal message of a name, or empty when it is accepted.
    static std::string CheckName(const std::string& name, const std::vector<std::string>& banned);

    plat::Ref<plat::GameObject> txtWarn;
    plat::Ref<plat::UIInput> inputTeamName;
    plat::Ref<plat::GameObject> btnOK;
    int32_t index = 0;

protected:
    void OnCreated() override;
};
