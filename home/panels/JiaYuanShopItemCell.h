#pragma once
#include "home/panels/JiaYuanShopCell.h"

// The item shop's cell: the same, and a use button that puts the item into the shown home.
class JiaYuanShopItemCell : public JiaYuanShopCell {
public:
    PLAT_COMPONENT(JiaYuanShopItemCell)

    void Fields(plat::FieldVisitor& v) override;
    void BtnClick(plat::GameObject* btn) override;

    plat::Ref<plat::GameObject> btnUse;

protected:
    void Start() override;
};
