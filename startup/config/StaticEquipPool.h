#pragma once
#include "startup/config/AttributeVo.h"
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// One equipment template with its attribute lines, wear position and set.
struct StaticEquipVo {
    int32_t id = 0;
    int32_t templateId = 0;
    std::string name;
    std::string icon;
    int32_t color = 0;
    int32_t wareType = 0;
    std::vector<AttributeVo> att1, att2, att3, att4;
    int32_t taozhuangId = 0;
    int32_t ronglian = 0;
    int32_t zhuangdeng = 0;
    std::string desc1;
    std::string desc;
    int32_t zhuanshen = 0;
    int32_t warePos = 0;  // 1 helmet, 2 armour, 3 shoulders, 4 boots, 5 necklace, 6 ring, 7 weapon, 8 off-hand
    // The first attribute of each line, for showing a template piece that nobody owns.
    std::vector<AttributeVo> atts;

    StaticEquipVo() = default;
    explicit StaticEquipVo(const TableCells& cells);
};

class StaticEquipPool : public StaticRowPool<StaticEquipVo> {
public:
    // The first row with that id. Looked up through an index of the rows, since combat-power
    // sorts and bag filters ask for a row per piece per comparison.
    const StaticEquipVo* GetStaticDataVo(int32_t id) const;
    std::vector<const StaticEquipVo*> GetTaoZhuangData(int32_t taoZhuangId) const;
    // Set pieces of a wear position for the player's current reincarnation count.
    std::vector<const StaticEquipVo*> GetTaoZhuangByPos(int32_t pos) const;

private:
    // Positions by id. The loader only appends rows, so the index takes in the rows added since
    // the last lookup; an entry whose row no longer carries its id (rows edited or replaced in
    // place) sends the lookup back to the scan.
    mutable std::unordered_map<int32_t, size_t> byId_;
    mutable size_t indexed_ = 0;
};
