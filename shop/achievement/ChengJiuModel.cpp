/*
 * Keeps the progress of the last message and answers lookups by step id. Update swaps in a whole
 * new list, so a pointer from GetActive must not be kept beyond the next Update.
 */
#include "shop/achievement/ChengJiuModel.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticAchievementPool.h"

ChengJiuModel* ChengJiuModel::Current() {
    DataPool* p = DataPool::instance;
    return p ? p->chengjiuModel.get() : nullptr;
}

void ChengJiuModel::Update(const nlohmann::json& msg) {
    const nlohmann::json* als = msg.is_object() ? plat::GetArray(msg, "als") : nullptr;
    if (!als) plat::Log::Error("ChengJiuModel: pd 1085 without a list \"als\"; no progress until the next message");
    // Built aside and moved in at the end. A message without the list therefore clears the old
    // progress.
    std::vector<ChengJiuVo> next;
    if (als) {
        for (const nlohmann::json& e : *als) {
            ChengJiuVo vo;
            if (vo.Update(e)) next.push_back(vo);
            else plat::Log::Error("ChengJiuModel: pd 1085 entry that does not read skipped: " + e.dump());
        }
    }
    cells = std::move(next);
}

const ChengJiuVo* ChengJiuModel::GetActive(int32_t id) const {
    // If an id occurs twice, the first entry wins.
    for (const ChengJiuVo& vo : cells)
        if (vo.id == id) return &vo;
    return nullptr;
}

bool ChengJiuModel::Reached(const StaticAchievementVo& row) const {
    const ChengJiuVo* vo = GetActive(row.id);
    // A count equal to the target is enough, but a step without an entry is not reached even if
    // its target is 0.
    return vo && vo->num >= row.targetNum;
}
