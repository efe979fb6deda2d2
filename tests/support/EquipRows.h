#pragma once
#include <cstdint>
#include <string>

class StaticDataPool;
struct StaticEquipVo;

namespace testsupport {

// An equipment row added to `tables` (its equipment table made when missing): template id = id,
// worn at the slot of its kind (a two-handed piece, kind 9, at slot 7). Returned for further
// fields.
StaticEquipVo& AddEquipRow(StaticDataPool& tables, int32_t id, int32_t wareType, int32_t color, int32_t set,
                           int32_t zhuangdeng, const std::string& name);

} // namespace testsupport
