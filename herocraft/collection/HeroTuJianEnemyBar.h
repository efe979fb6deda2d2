#pragma once
#include <array>

#include "herocraft/collection/HeroTuJianEnemyCell.h"
#include "ui/lists/EndlessScrollerBar.h"

// A row of four enemies; the last row's empty places hide their cells.
class HeroTuJianEnemyBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(HeroTuJianEnemyBar)

    using Data = std::array<const StaticEnemyInfoVo*, 4>;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    plat::Ref<HeroTuJianEnemyCell> cell0, cell1, cell2, cell3;
};
