#pragma once
#include <array>

#include "ui/lists/EndlessScrollerBar.h"

// A grid row of five hero cells (`cell0` to `cell4` in the template), as the artifact and
// awakening lists lay their heroes out.
template <class Cell>
class FiveCellBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT_BASE(FiveCellBar)

    void Fields(plat::FieldVisitor& v) override {
        EndlessScrollerBar::Fields(v);
        v.Field("cell0", cell0);
        v.Field("cell1", cell1);
        v.Field("cell2", cell2);
        v.Field("cell3", cell3);
        v.Field("cell4", cell4);
    }
    std::array<Cell*, 5> Cells() const { return {cell0.Get(), cell1.Get(), cell2.Get(), cell3.Get(), cell4.Get()}; }

    plat::Ref<Cell> cell0, cell1, cell2, cell3, cell4;
};
