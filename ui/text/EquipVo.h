#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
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

    // Fills the piece from its full message form and recomputes `zhanli`; "j" and "k", when
    // absent, keep what the record held. False (the record left as it was) when a key that is
    // always sent is missing or of the wrong type; the caller logs and skips the element.
    bool Update(const nlohmann::json& o);
    bool Update(const nlohmann::json& o, std::string& why);
    // The appraisal form: index, template, attack range, strengthen level and attributes only;
    // `zhanli` becomes 0 and every other field keeps its value. False as Update.
    bool UpdateJianDing(const nlohmann::json& o);
    bool UpdateJianDing(const nlohmann::json& o, std::string& why);

    // The combat-power estimate of these attributes at this strengthen level: the strengthen
    // bonus counts for the first attribute only, each weighted value truncated.
    static int32_t ComputeZhanLi(const std::vector<AttributeVo>& atts, int32_t strengLevel);
    // The weight of an attribute id in the estimate; 0 for an id that does not count.
    static double ZhanLiWeight(int32_t attLogic);
};
