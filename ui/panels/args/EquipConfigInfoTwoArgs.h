#pragma once
#include <memory>

#include "ui/panels/PANEL_ID.h"

class EquipSaveVo;
class EquipVo;

// What the comparison in a saved configuration (1053) is opened with: the configuration, its
// piece of the slot and the bag piece beside it.
struct EquipConfigInfoTwoArgs {
    static constexpr PANEL_ID panel = PANEL_ID::EquipConfigInfoTwoPanel;
    std::shared_ptr<EquipSaveVo> save{};
    std::shared_ptr<EquipVo> worn{};
    std::shared_ptr<EquipVo> package{};
};
