/*
 * Reads one squad entry from the server's message and decides from the campaign level whether a
 * squad is unlocked.
 */
#include "expedition/exploration/TanSuoVo.h"

#include <nlohmann/json.hpp>

#include "campaign/level/FubenModel.h"
#include "core/DataPool.h"
#include "platform/json/JsonGet.h"

bool TanSuoVo::Update(const nlohmann::json& entry) {
    if (!entry.is_object()) return false;
    // Filled aside and moved over at the end, so an entry that fails halfway leaves this squad
    // untouched.
    TanSuoVo read;
    const nlohmann::json* heroes = plat::GetArray(entry, "d");
    if (!heroes || !plat::GetInt32(entry, "a", read.id) || !plat::GetInt64(entry, "b", read.startTime) ||
        !plat::GetInt32(entry, "c", read.zhanli))
        return false;
    for (const nlohmann::json& v : *heroes) {
        int32_t index = 0;
        if (!plat::AsInt32(v, index)) return false;
        read.heroIndexs.push_back(index);
    }
    *this = std::move(read);
    return true;
}

bool TanSuoVo::IfOpen(int32_t id, int guajiLevel) {
    switch (id) {
    // The limits are exclusive: level 90 keeps squad 1 closed, level 91 opens it.
    case 1: return guajiLevel > 90;
    case 2: return guajiLevel > 399;
    case 3: return guajiLevel > 730;
    default: return false;
    }
}

bool TanSuoVo::ifOpen() const {
    const DataPool* pool = DataPool::instance;
    // Without campaign data the level counts as 0, which leaves every squad closed.
    const int level = pool && pool->fubenModel ? pool->fubenModel->guajiLevel : 0;
    return IfOpen(id, level);
}
