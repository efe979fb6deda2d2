#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/text/EquipVo.h"

// One saved wardrobe configuration.
class EquipSaveVo {
public:
    int32_t index = 0;
    std::string name;
    std::vector<std::shared_ptr<EquipVo>> equips;
};
