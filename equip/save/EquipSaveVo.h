#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/text/EquipVo.h"

// One saved wardrobe configuration.
class EquipSaveVo {
public:
    int32_t index = 0;
    std::string pageName;
    std::string name; // the same text as pageName, for callers written against the first header
    std::vector<std::shared_ptr<EquipVo>> equips;
    int32_t nowHeroIndex = 0; // client only: the hero the wardrobe list recorded for this row

    // "index", "pageName" and "equips" (full piece form, a new list each time). False, the
    // record unchanged, when one of the three is missing or of the wrong type; a piece inside
    // that does not read is logged (with `why` naming it) and left out.
    bool Update(const nlohmann::json& obj, std::string& why);

    // The first piece of that slot kind; main hand (7) and two-handed (9) count as one slot.
    std::shared_ptr<EquipVo> GetEquip(int etype) const;
    bool ContainEquip(const EquipVo& equip) const;
    std::shared_ptr<EquipVo> GetEquipByIndex(int32_t equipIndex) const;
    bool ContainEquipById(int32_t id) const;
};
