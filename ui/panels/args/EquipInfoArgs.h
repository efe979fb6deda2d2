#pragma once
#include <memory>

#include "ui/panels/PANEL_ID.h"

class EquipVo;

// What the read-only tip of a piece (2005) is opened with, as EquipInfoPanel::Create takes it.
struct EquipInfoArgs {
    static constexpr PANEL_ID panel = PANEL_ID::EquipInfoPanel;
    std::shared_ptr<EquipVo> piece{};
    bool itemShow = true;
};
