#pragma once
#include <array>
#include <vector>

#include "herocraft/collection/HeroTuJianPiFuCell.h"
#include "ui/lists/EndlessScrollerBar.h"

// A row of four heroes of the skin catalogue; its data is a HeroTuJianPiFuBar::Data.
class HeroTuJianPiFuBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(HeroTuJianPiFuBar)

    using Data = std::array<const StaticHeroVo*, 4>;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    std::vector<plat::Ref<HeroTuJianPiFuCell>> cells;
};
