#pragma once
#include <cstdint>

struct StaticEquipVo;
struct StaticEquipTaoZhuangVo;
class EquipVo;

// The equipment and set rows of the loaded tables; nullptr while no tables are loaded or for an
// id the table does not hold.
class EquipTableRows {
public:
    static const StaticEquipVo* Row(int32_t templateId);
    static const StaticEquipVo* Row(const EquipVo& equip);
    static const StaticEquipTaoZhuangVo* Set(int32_t taozhuangId);
    // The piece's slot kind (wareType); 0 without a row.
    static int32_t WareType(const EquipVo& equip);
};
