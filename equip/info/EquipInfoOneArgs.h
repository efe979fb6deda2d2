#pragma once
#include <memory>

class EquipVo;

// What the working detail (1050) is opened with from the bag: a piece nobody wears.
struct EquipInfoOneArgs {
    std::shared_ptr<EquipVo> piece{};
};
