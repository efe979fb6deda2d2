/*
 * Reads wax figure and lottery records from JSON and builds a feedable copy from a bag entry. Both
 * Update methods fill a local copy and assign it at the end, so a bad message never leaves a
 * record half changed.
 */
#include "herocraft/waxmuseum/LaXiangVo.h"

#include <nlohmann/json.hpp>

#include "hub/bag/PackageVo.h"
#include "platform/json/JsonGet.h"

bool LaXiangVo::Update(const nlohmann::json& e) {
    LaXiangVo read = *this;
    if (!e.is_object() || !plat::GetInt32(e, "id", read.id) || !plat::GetInt32(e, "jie", read.jie) ||
        !plat::GetInt32(e, "progress", read.progress) || !plat::GetInt32(e, "level", read.level) ||
        !plat::GetBool(e, "open", read.open) || !plat::GetBool(e, "star6", read.star6) ||
        !plat::GetBool(e, "jie6", read.jie6))
        return false;
    // Optional, but a "suo" of the wrong type still rejects the whole record, including the fields
    // already read.
    if (e.contains("suo") && !plat::GetBool(e, "suo", read.suo)) return false;
    *this = read;
    return true;
}

bool LaXiangChouJiangVo::Update(const nlohmann::json& e) {
    LaXiangChouJiangVo read = *this;
    if (!e.is_object() || !plat::GetInt32(e, "pos", read.pos) || !plat::GetString(e, "reward", read.reward) ||
        !plat::GetInt32(e, "itemNum", read.itemNum) || !plat::GetInt32(e, "maxNum", read.maxNum))
        return false;
    *this = read;
    return true;
}

LaXiangItemVo::LaXiangItemVo(const PackageVo& entry) : index(entry.index), itemid(entry.index), recordId(entry.recordId) {}
