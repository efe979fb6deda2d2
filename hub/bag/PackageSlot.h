#pragma once
#include <array>
#include <memory>

#include "hub/bag/PackageVo.h"
#include "ui/text/EquipVo.h"

// One place of the bag grid: a piece of equipment, a bag entry, or neither (an empty place).
struct PackageSlot {
    std::shared_ptr<EquipVo> equip;
    std::shared_ptr<PackageVo> package;
};

// A grid row: always six places.
using PackageRow = std::array<PackageSlot, 6>;
