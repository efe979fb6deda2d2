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
    // The types the list shows, in order; the endless tower and the campaign are never listed.
    static constexpr int kListed[] = {0, 1, 3, 4, 5, 7, 8};

    void Fields(plat::FieldVisitor& v) override;
    void Show() override;
    void BtnGo(plat::GameObject* = nullptr);

    plat::Ref<plat::GameObject> btnGo;
    plat::Ref<plat::Widget> container;

private:
    bool drawn_ = false;
};
