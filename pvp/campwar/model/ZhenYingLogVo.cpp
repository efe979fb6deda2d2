/*
 * Fills one battle log entry key by key. The model makes a new entry for each element, so a failed
 * read leaves the default, never an older entry's value.
 */
#include "pvp/campwar/model/ZhenYingLogVo.h"

#include <nlohmann/json.hpp>

#include "pvp/campwar/model/ZhenYingRead.h"

void ZhenYingLogVo::Update(const nlohmann::json& e) {
    using namespace ZhenYingRead;
    constexpr const char* w = "ZhenYingLogVo pd 1125";
    Int(e, "a", index, w);
    String(e, "b", attackRoleName, w);
    String(e, "c", defenceRoleName, w);
    Int(e, "d", winCamp, w);
    Int(e, "e", liansheng, w);
    Bool(e, "f", rank, w);
    Long(e, "g", time, w);
    Bool(e, "h", zj, w);
    Int(e, "i", attackRoleTId, w);
    Int(e, "j", defenceRoleTId, w);
}
