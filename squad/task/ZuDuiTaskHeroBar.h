#pragma once
#include <vector>

#include "ui/lists/EndlessScrollerBar.h"

class ZuDuiTaskHeroCell;

// A row of five places of the task hero grid.
class ZuDuiTaskHeroBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ZuDuiTaskHeroBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    std::vector<plat::Ref<ZuDuiTaskHeroCell>> cells;
};
