#pragma once
#include "platform/runtime/Math.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}

// The floating explanation of one attribute (panel 311); its opener moves it and closes it.
class HeroShuXingDescPanel : public BasePanel {
public:
    PLAT_COMPONENT(HeroShuXingDescPanel)

    void Fields(plat::FieldVisitor& v) override;

    // Types 1 to 15; any other changes nothing.
    void Create(int type, plat::Vec3 pos);

    plat::Ref<plat::GameObject> group;
    plat::Ref<plat::UILabel> title, desc;
};
