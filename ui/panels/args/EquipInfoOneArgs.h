#pragma once
#include <cstdint>
#include <memory>

#include "ui/panels/PANEL_ID.h"

class EquipVo;

// What the working detail (1050) is opened with: the piece, and the key of the hero wearing it
// (0: a piece of the bag); the panel reads that hero from the equipment's hero source as it opens.
struct EquipInfoOneArgs {
    static constexpr PANEL_ID panel = PANEL_ID::EquipInfoOnePanel;
    std::shared_ptr<EquipVo> piece{};
    int32_t heroIndex = 0;
};
