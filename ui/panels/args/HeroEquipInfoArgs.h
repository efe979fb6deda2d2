#pragma once
#include <memory>

#include "ui/panels/PANEL_ID.h"

class HeroVo;

// What the equipment overview (352) is opened with: the hero whose pieces it shows.
struct HeroEquipInfoArgs {
    static constexpr PANEL_ID panel = PANEL_ID::HeroEquipInfoPanel;
    std::shared_ptr<HeroVo> hero{};
};
