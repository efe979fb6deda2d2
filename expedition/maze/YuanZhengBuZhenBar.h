#pragma once
#include "ui/lists/EndlessScrollerBar.h"

class YuanZhengBuZhenCell;

// A row of four roster cells of the maze line-up; its data is four hero records or empties.
class YuanZhengBuZhenBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(YuanZhengBuZhenBar)
    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    plat::Ref<YuanZhengBuZhenCell> cell1, cell2, cell3, cell4;
};
