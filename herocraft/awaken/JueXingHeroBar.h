#pragma once
#include <vector>

#include "herocraft/artifact/FiveCellBar.h"
#include "herocraft/awaken/JueXingHeroCell.h"

struct StaticJueXingVo;

// One row of five in the awakening list's grid; empty places hide their cell.
class JueXingHeroBar : public FiveCellBar<JueXingHeroCell> {
public:
    PLAT_COMPONENT(JueXingHeroBar)

    static constexpr const char* kTemplate = "UI/JueXingPanel/JueXingHeroBar";
    using Row = std::vector<const StaticJueXingVo*>; // five places, none for an empty one

    void Create(const std::any& data) override;
};
