#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "equip/save/EquipSaveVo.h"

// The wardrobe: the saved configurations (pd 1087).
class EquipSaveModel {
public:
    std::vector<std::shared_ptr<EquipSaveVo>> cells;

    void Update(const nlohmann::json& msg);
    // The configuration with that index, or none.
    std::shared_ptr<EquipSaveVo> GetActive(int32_t id) const;
    // The first configuration that holds no piece and is bound to no owned hero; 0 when none.
    int32_t GetEmptyConfig() const;
};
