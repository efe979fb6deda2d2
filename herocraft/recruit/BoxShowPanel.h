#pragma once
#include "ui/panels/BasePanel.h"

namespace plat {
class Widget;
}

// What the recruitment pool can give (panel 1015): one bar per grade, highest first.
class BoxShowPanel : public BasePanel {
public:
    PLAT_COMPONENT(BoxShowPanel)

    static constexpr const char* kBarTemplate = "UI/ZhaoMuPanel/BoxShowBar";

    void Fields(plat::FieldVisitor& v) override;

    plat::Ref<plat::Widget> container;

protected:
    void Start() override;
};
