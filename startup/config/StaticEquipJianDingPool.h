#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The smelting points one appraisal costs at a role level.
struct StaticEquipJianDingVo {
    int32_t level = 0;
    int32_t ronglianzhi = 0;

    StaticEquipJianDingVo() = default;
    explicit StaticEquipJianDingVo(const TableCells& cells);
};

class StaticEquipJianDingPool : public StaticRowPool<StaticEquipJianDingVo> {
public:
    const StaticEquipJianDingVo* GetStaticDataVo(int32_t id) const;
};
