#pragma once
#include <memory>

#include "ui/panels/PANEL_ID.h"

class EquipVo;

// What the working detail (1050) is opened with from the bag: a piece nobody wears.
struct EquipInfoOneArgs {
    static constexpr PANEL_ID panel = PANEL_ID::EquipInfoOnePanel;
    std::shared_ptr<EquipVo> piece{};
};
