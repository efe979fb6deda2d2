#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

#include "startup/config/AttributeVo.h"

// One equipment piece the player owns (or a reward piece shown as one): the bag's pieces, the
// pieces a hero wears, those of saved configurations and of appraisal, and chat links all use
// this one record and its one reader.
class EquipVo {
public:
    int32_t index = 0;
    int32_t equipTemlateId = 0;
    int32_t minAttack = 0;
    int32_t maxAttack = 0;
    std::vector<AttributeVo> attributes;
    int32_t strengLevel = 0;
    bool suo = false;
    bool strengSuo = false;
    int32_t zhanli = 0;
    int32_t xilianTimes = 0;
    int32_t xilianIndex = 0;
    int32_t xilianAttLogic = 0;
    int32_t xilianAttValue = 0;
    bool newEquip = false;
    bool fengying = false;

    // Fills the piece from its message form. False (the record left as it was) when a key that
    // is always sent is missing or of the wrong type; the caller logs and skips the element.
    bool Update(const nlohmann::json& o);
};
