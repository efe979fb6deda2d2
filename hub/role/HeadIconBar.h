#pragma once
#include <vector>

#include "hub/role/HeadIconCell.h"
#include "ui/lists/EndlessScrollerBar.h"

// A row of up to five heads in the head picker.
class HeadIconBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(HeadIconBar)

    using Row = std::vector<const StaticHeroVo*>;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& obj) override;

    std::vector<plat::Ref<HeadIconCell>> cells;
    Row vos;
};
