/*
 * Rebuilds the achievement list from a pd 1039 message, replacing the old entries as a whole.
 */
#include "shop/achievement/AchievementModel.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

void AchievementModel::Update(const nlohmann::json& msg) {
    tip = false;
    const nlohmann::json* list = msg.is_object() ? plat::GetArray(msg, "achievement") : nullptr;
    if (!list) plat::Log::Error("AchievementModel: pd 1039 without a list \"achievement\"");
    std::vector<AchievementVo> next;
    if (list) {
        for (const nlohmann::json& e : *list) {
            if (!e.is_object()) {
                plat::Log::Error("AchievementModel: pd 1039 entry that is not an object skipped: " + e.dump());
                continue;
            }
            AchievementVo vo;
            vo.Update(e);
            next.push_back(vo);
        }
    }
    // Without a list next is still empty, so such a message clears cells. Of three entries with
    // one a bare number, two are kept.
    cells = std::move(next);
}
