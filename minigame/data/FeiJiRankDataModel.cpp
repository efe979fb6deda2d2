/*
 * Fills the ranking from a message, key by key, so that one bad entry does not cost the others.
 * The player's own entry is read before the list, because a missing or bad list ends the update
 * early.
 */
#include "minigame/data/FeiJiRankDataModel.h"

#include <nlohmann/json.hpp>

#include "minigame/data/FeiJiJson.h"
#include "platform/runtime/Log.h"

void FeiJiRankRoleVo::Update(const nlohmann::json& o) {
    constexpr std::string_view w = "roleList";
    FeiJiJson::Int(o, "rank", rank, w);
    FeiJiJson::Int(o, "templateId", templateId, w);
    FeiJiJson::Text(o, "roleId", roleId, w);
    FeiJiJson::Text(o, "roleName", roleName, w);
    // Read as an integer and converted afterwards; distance changes only if the read succeeds.
    int64_t metres = 0;
    if (FeiJiJson::Int64(o, "distance", metres, w)) distance = float(metres);
}

void FeiJiRankDataModel::Update(const nlohmann::json& dataMap) {
    // Cleared before any check, so a message without a usable roleList leaves the list empty,
    // while meRank keeps its old values.
    list.clear();
    if (auto me = dataMap.find("me"); me != dataMap.end() && !me->is_null()) {
        if (me->is_object()) meRank.Update(*me);
        else FeiJiJson::LogBad("dataMap", "me", "an object");
    }
    auto rows = dataMap.find("roleList");
    if (rows == dataMap.end() || rows->is_null()) return;
    if (!rows->is_array()) return FeiJiJson::LogBad("dataMap", "roleList", "an array");
    for (size_t i = 0; i < rows->size(); ++i) {
        if (!(*rows)[i].is_object()) {
            plat::Log::Error("pd 2004: roleList[" + std::to_string(i) + "] is not an object, skipped");
            continue;
        }
        list.emplace_back(std::make_shared<FeiJiRankRoleVo>())->Update((*rows)[i]);
    }
}
