/*
 * Reads the wax figures out of a message and appends those whose id Get does not find, so ids stay
 * unique even when one message repeats an id.
 */
#include "herocraft/recruit/LaXiangModel.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

void LaXiangModel::UpdateLaXiang(const nlohmann::json& msg) {
    const nlohmann::json* list = plat::GetArray(msg, "laxiangs");
    if (!list) return;
    for (const nlohmann::json& o : *list) {
        LaXiangVo read;
        if (!o.is_object() || !plat::GetInt32(o, "id", read.id)) {
            plat::Log::Error("pd 1092: wax figure without an id skipped");
            continue;
        }
        if (Get(read.id)) continue; // nothing else of a figure is kept here
        laxiangs.push_back(read);
    }
}

// Linear search. The pointer leads into the vector, so the next append can invalidate it.
const LaXiangVo* LaXiangModel::Get(int32_t id) const {
    for (const auto& f : laxiangs)
        if (f.id == id) return &f;
    return nullptr;
}
