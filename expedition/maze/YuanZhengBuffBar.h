#pragma once
#include "ui/lists/EndlessScrollerBar.h"

class YuanZhengBuffIcon;

// A row of three effects in the effect list; its data is a list of three effects or empties.
class YuanZhengBuffBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(YuanZhengBuffBar)
    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    plat::Ref<YuanZhengBuffIcon> buff0, buff1, buff2;
};
