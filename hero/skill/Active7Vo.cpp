/*
 * Reads a compact progress record, all or nothing.
 */
#include "hero/skill/Active7Vo.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonGet.h"

bool Active7Vo::UpdateJueXing(const nlohmann::json& o) {
    // Filled as a copy, so a bad later field leaves *this untouched.
    Active7Vo next = *this;
    if (!plat::GetInt32(o, "a", next.id) || !plat::GetInt32(o, "b", next.num)) return false;
    if (o.contains("c") && !plat::GetInt32(o, "c", next.param)) return false;
    *this = next;
    return true;
}
