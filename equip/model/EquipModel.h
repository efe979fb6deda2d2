#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/text/EquipVo.h"

// The client's copy of the bag (pd 1007), the pieces held back while a fight is shown, the
// templates heroes have been seen wearing and the day's refining count (pd 1097).
class EquipModel {
public:
    std::vector<std::shared_ptr<EquipVo>> items; // the bag, in order of arrival
    std::vector<int32_t> itemsWare;              // filled by the hero records as they are parsed
    std::shared_ptr<EquipVo> newEquip;
    std::vector<std::shared_ptr<EquipVo>> hideItems;
    int32_t xilianTimes = 0;
    bool bl = false;

    void Update(const nlohmann::json& msg);
    void UpdateXiLian(const nlohmann::json& msg);
    // Adds the held-back pieces to the bag (the battle routing calls it when a fight ends).
    void UseHide();
    // The bag's pieces for one body position (table warePos), in bag order.
    std::vector<std::shared_ptr<EquipVo>> GetEquipByPos(int warePos) const;
    // The bag piece with that index, or none.
    std::shared_ptr<EquipVo> GetEquip(int32_t index) const;
};
