#pragma once
#include "startup/config/StaticPoolBase.h"
#include "startup/config/TaozhuangAttributeVo.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One equipment set: the bonus for wearing 2 to 8 of its pieces.
struct StaticEquipTaoZhuangVo {
    int32_t id = 0;
    // Absent (no list at all) where the cell is an empty marker.
    std::optional<std::vector<AttributeVo>> att2, att3, att4, att5, att6, att7, att8;
    std::string taozhuangName;
    int32_t taozhuangMaxNum = 0;

    StaticEquipTaoZhuangVo() = default;
    explicit StaticEquipTaoZhuangVo(const TableCells& cells);

    // One entry per present bonus, in ascending piece count, with the bonus's first attribute.
    std::vector<TaozhuangAttributeVo> GetAttribute() const;

private:
    using Bonus = std::optional<std::vector<AttributeVo>>;
    std::array<Bonus*, 7> Bonuses() { return {&att2, &att3, &att4, &att5, &att6, &att7, &att8}; }
    std::array<const Bonus*, 7> Bonuses() const { return {&att2, &att3, &att4, &att5, &att6, &att7, &att8}; }
};

class StaticEquipTaoZhuangPool : public StaticRowPool<StaticEquipTaoZhuangVo> {
public:
    const StaticEquipTaoZhuangVo* GetStaticDataVo(int32_t id) const;
};
