#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "equip/save/EquipSaveVo.h"

// The wardrobe: the saved configurations (pd 1087).
class EquipSaveModel {
public:
    static constexpr int kPd = 1087;

    std::vector<std::shared_ptr<EquipSaveVo>> cells; // in order of first arrival
    std::vector<int32_t> indexs;                     // the display order
    bool updateIndex = false;                        // the order changed here and is not sent yet

    // Merges "als" by "index" into the same records; a non-empty "indexs" replaces the order.
    // Throws MessageError when "als" is not a list; a configuration that does not read is
    // logged with its position and skipped.
    void Update(const nlohmann::json& msg);
    // The configuration with that index, or none.
    std::shared_ptr<EquipSaveVo> GetActive(int32_t id) const;
    bool HaveEquip(int32_t index) const;
    // The first configuration that holds no piece and is bound to no owned hero; 0 when none.
    int32_t GetEmptyConfig() const;
    // Swaps `index` with its neighbour in the display order (before it with `up`); always marks
    // the order as changed, even when nothing moves.
    void ChangeIndex(bool up, int32_t index);
};
