#pragma once
#include "ui/panels/BasePanel.h"

// Last season's reports: the score battles or the finals board.
class WeiMianShangCiZhanKuangPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianShangCiZhanKuangPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::GameObject> btnJiFen, btnJueSai;
};
