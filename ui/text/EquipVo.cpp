#include "ui/text/EquipVo.h"

#include <nlohmann/json.hpp>

// A first reader of the keys every form carries; the equipment feature completes it.
bool EquipVo::Update(const nlohmann::json& o) {
    if (!o.is_object()) return false;
    for (const char* k : {"a", "b", "e"})
        if (!o.contains(k) || !o[k].is_number_integer()) return false;
    index = o["a"].get<int32_t>();
    equipTemlateId = o["b"].get<int32_t>();
    strengLevel = o["e"].get<int32_t>();
    return true;
}
