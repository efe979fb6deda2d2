#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/text/EquipVo.h"

// The appraised pieces that wait to be collected (pd 1072).
class EquipJianDingModel {
public:
    std::vector<std::shared_ptr<EquipVo>> items;
    int32_t yijianRongLianPktCount = 0; // quick-smelt requests not yet counted down by the main screen

    void Update(const nlohmann::json& msg);
};
