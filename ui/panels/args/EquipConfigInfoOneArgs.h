#pragma once
#include <memory>

#include "ui/panels/PANEL_ID.h"

class EquipSaveVo;
class EquipVo;

// What the detail of a piece in a saved configuration (1052) is opened with: the configuration,
// the piece, and whether its take-off button shows.
struct EquipConfigInfoOneArgs {
    static constexpr PANEL_ID panel = PANEL_ID::EquipConfigInfoOnePanel;
    std::shared_ptr<EquipSaveVo> save{};
    std::shared_ptr<EquipVo> piece{};
    bool takeOff = true;
};
