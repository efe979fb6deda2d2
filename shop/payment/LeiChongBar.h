#pragma once
#include <vector>

#include "ui/lists/EndlessScrollerBar.h"

class LeiChongCell;
struct StaticActiveVo;

// One entry of a cumulative-recharge bar: a row, a locked placeholder (no row), or nothing
// (`empty`: the tier's last reward stands alone).
struct LeiChongEntry {
    const StaticActiveVo* row = nullptr;
    bool empty = false;
};
using LeiChongPair = std::vector<LeiChongEntry>;

// A bar of two cumulative-recharge cells.
class LeiChongBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(LeiChongBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    plat::Ref<LeiChongCell> cell0, cell1;
};
