#pragma once
#include <memory>

class EquipVo;

// What the read-only tip of a piece (2005) is opened with, as EquipInfoPanel::Create takes it.
struct EquipInfoArgs {
    std::shared_ptr<EquipVo> piece{};
    bool itemShow = true;
};
