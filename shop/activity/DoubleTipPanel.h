#pragma once
#include <vector>

#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}

// One double-reward feature's tip (panel 320): its description and, while the window is open,
// a go button to the feature.
class DoubleTipPanel : public BasePanel {
public:
    PLAT_COMPONENT(DoubleTipPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(int type);
    void BtnGo(plat::GameObject* = nullptr);

    plat::Ref<plat::GameObject> btnGo, weikaifang;
    std::vector<plat::Ref<plat::UILabel>> txts;
    int type = -1;

protected:
    void Start() override;
};
