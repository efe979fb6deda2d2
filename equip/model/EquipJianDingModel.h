#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/text/EquipVo.h"

// The appraised pieces that wait to be collected (pd 1072).
class EquipJianDingModel {
public:
    static constexpr int kPd = 1072;

    std::vector<std::shared_ptr<EquipVo>> items;
    int32_t yijianRongLianPktCount = 0; // quick-smelt requests not yet counted down by the main screen

    // Replaces the list with the pieces of "equips" (appraisal form); set pieces arrive locked.
    // Throws MessageError when "equips" is not a list; a piece that does not read is logged with
    // its position and skipped.
    void Update(const nlohmann::json& msg);
    // The first waiting piece of that slot kind; 7 also finds a two-handed piece.
    std::shared_ptr<EquipVo> GetEquip(int wareType) const;
};
