#pragma once
#include <string>

#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}

// After the event: which leftover items were taken back and what was given for them (1155).
class JiZiHuiShouPanel : public BasePanel {
public:
    PLAT_COMPONENT(JiZiHuiShouPanel)

    void Fields(plat::FieldVisitor& v) override;
    // `drops` is the reward string of what the server gave back.
    void Create(const std::string& drops);
    // The notice's text from the handed-in string and the returned rewards.
    static std::string Text(const std::string& handedIn, const std::string& drops);

    plat::Ref<plat::UILabel> txtDesc;
};
