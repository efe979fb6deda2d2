/*
 * Reads a leaderboard message into local objects and swaps them in at the very end, so a rejected
 * message leaves the previous board whole.
 */
#include "shop/ranking/RankModel.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

void RankModel::Update(const nlohmann::json& msg) {
    const nlohmann::json* me = plat::GetObject(msg, "meRank");
    const nlohmann::json* list = plat::GetArray(msg, "roleList");
    int32_t type = 0;
    // A missing rank type rejects the message too, but an empty list is accepted and clears the
    // rows.
    if (!me || !list || !plat::GetInt32(msg, "rankType", type)) {
        plat::Log::Error("RankModel: pd 1041 without \"meRank\", \"rankType\" or \"roleList\"; board kept");
        return;
    }
    auto mine = std::make_shared<RankVo>();
    mine->Update(*me);
    std::vector<std::shared_ptr<RankVo>> rows;
    rows.reserve(list->size());
    for (const auto& o : *list) {
        if (!o.is_object()) {
            plat::Log::Error("RankModel: a row of \"roleList\" is not an object; skipped");
            // Skipped rows close up: ten entries with one bad give nine rows, so a position in
            // ranks can differ from that in the message.
            continue;
        }
        auto row = std::make_shared<RankVo>();
        row->Update(o);
        rows.push_back(std::move(row));
    }
    // New objects replace the old ones, so a screen still holding an earlier row keeps its old
    // values.
    meRank = std::move(mine);
    rankType = type;
    ranks = std::move(rows);
}
