#pragma once
#include <cstdint>
#include <memory>

#include "ui/panels/PANEL_ID.h"

class EquipVo;

// What the comparison (1051) is opened with: the key of the hero (read from the equipment's
// hero source as the panel opens), the piece it wears and the bag piece of the same slot beside it.
struct EquipInfoTwoArgs {
    static constexpr PANEL_ID panel = PANEL_ID::EquipInfoTwoPanel;
    int32_t heroIndex = 0;
    std::shared_ptr<EquipVo> worn{};
    std::shared_ptr<EquipVo> chosen{};
};
