#pragma once
#include "shop/store/ShopTuJianPanel.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
}

// One suit of the catalogue: its name and its pieces side by side.
class ShopTuJianBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ShopTuJianBar)
    static constexpr const char* kCellPath = "UI/ShopPanel/ShopTuJianCell";

    void Fields(plat::FieldVisitor& v) override;
    // `data` is a ShopTuJianBarData.
    void Create(const std::any& data) override;
    void Show();

    plat::Ref<plat::UILabel> title;
    plat::Ref<plat::GameObject> group;
    ShopTuJianBarData data;
};
