#pragma once
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}

// The notice that the shops' equipment level rose (panel 258); its button leads to the shop.
class ShopLevelUpPanel : public BasePanel {
public:
    PLAT_COMPONENT(ShopLevelUpPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void BtnClick(plat::GameObject* obj);

    plat::Ref<plat::GameObject> btnGo;
    plat::Ref<plat::UILabel> txtLevel0, txtLevel1, txtLevel2;
};
