#pragma once
#include "ui/lists/EndlessScrollerBar.h"

// A row of the home shop: three pieces (a ZhuangBanLine), shop cells or item cells.
class JiaYuanShopBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(JiaYuanShopBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    plat::Ref<plat::GameObject> cell0, cell1, cell2;
};
