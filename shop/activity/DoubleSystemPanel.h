#pragma once
#include "ui/panels/BasePanel.h"

namespace plat {
class Widget;
}

// Lists the double-reward windows open now (panel 316), one title cell each, in one centred
// row; the go button leads to the main city.
class DoubleSystemPanel : public BasePanel {
public:
    PLAT_COMPONENT(DoubleSystemPanel)
    static constexpr const char* kCellPath = "UI/DoubleSystemPanel/DoubleTitleCell";
    // Every open window is listed, the endless tower's and the campaign's too: the hub shows its
    // button for any open window, and a list leaving those two out would open empty.
    static constexpr int kListed[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};

    void Fields(plat::FieldVisitor& v) override;
    void Show() override;
    void BtnGo(plat::GameObject* = nullptr);

    plat::Ref<plat::GameObject> btnGo;
    plat::Ref<plat::Widget> container;

private:
    bool drawn_ = false;
};
