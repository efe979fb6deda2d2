#pragma once
#include "platform/runtime/Component.h"

namespace plat {
class UILabel;
class Widget;
} // namespace plat

// A bar whose width shows value / maxValue of a given width (plus a fixed start width), with a
// label "value/max" or "percent/100", and an optional preview bar.
class SelfProgressBar : public plat::Component {
public:
    PLAT_COMPONENT(SelfProgressBar)

    void Fields(plat::FieldVisitor& v) override;

    void SetValue(int value, int maxValue, bool percent, int maxWidth);
    void SetPre(int value);

    int maxValue = 100;
    int nowValue = 0;
    int startSize = 20;
    plat::Ref<plat::Widget> imgBar;
    plat::Ref<plat::Widget> imgDi;
    plat::Ref<plat::UILabel> txtProgress;
    plat::Ref<plat::Widget> imgPre;

protected:
    void Start() override;
};
