#pragma once
#include <vector>

#include "herocraft/waxmuseum/LaXiangCell.h"
#include "ui/lists/EndlessScrollerBar.h"

struct StaticLaXiangVo;

// One row of the museum board: up to three figures; the places past the row's end hide.
class LaXiangBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(LaXiangBar)

    using Row = std::vector<const StaticLaXiangVo*>;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void Show();

    std::vector<plat::Ref<LaXiangCell>> cells;
    Row arr;
};
