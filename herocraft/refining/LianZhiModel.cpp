/*
 * Keeps the refining slots parsed from the server's message and answers where a material can go
 * and how many units fit there. Update rebuilds the list, and the other methods search it in
 * message order.
 */
#include "herocraft/refining/LianZhiModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "core/DataPool.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

void LianZhiModel::Update(const nlohmann::json& msg) {
    cells.clear();
    auto list = msg.find("lianzhis");
    if (list == msg.end() || !list->is_array()) {
        if (list != msg.end()) plat::Log::Error("pd 1075: \"lianzhis\" is not a list");
        return;
    }
    for (const nlohmann::json& e : *list) {
        // The message's tip is not read, so each Update starts the finished marks at false again.
        LianZhiVo vo;
        const bool ok = e.is_object() && plat::GetInt32(e, "id", vo.id) && plat::GetInt32(e, "itemId", vo.itemId) &&
                        plat::GetInt32(e, "exp", vo.exp) && plat::GetInt32(e, "num", vo.num) &&
                        plat::GetInt64(e, "startTime", vo.startTime);
        if (!ok) {
            plat::Log::Error("pd 1075: a slot that does not read is skipped: " + e.dump());
            continue;
        }
        cells.push_back(vo);
    }
}

// The pointer goes into cells, so the next Update invalidates it.
const LianZhiVo* LianZhiModel::GetLianZhi(int32_t id) const {
    for (const LianZhiVo& c : cells)
        if (c.id == id) return &c;
    return nullptr;
}

LianZhiVo* LianZhiModel::GetLianZhi(int32_t id) {
    return const_cast<LianZhiVo*>(static_cast<const LianZhiModel*>(this)->GetLianZhi(id));
}

// The first fitting slot in list order wins, so an empty slot listed earlier beats a joinable
// batch. A batch started 599999 ms ago can still be joined, one at 600000 ms cannot.
int32_t LianZhiModel::GetLianZhiNonePos(int32_t id, int64_t now) const {
    for (const LianZhiVo& c : cells) {
        if (c.itemId == 0) return c.id;
        if (now - c.startTime > LianZhiVo::kJoinMs) continue;
        if (c.itemId == id && c.num < LianZhiVo::kMaxNum) return c.id;
    }
    return -1;
}

int32_t LianZhiModel::GetLianZhiNonePos(int32_t id) const { return GetLianZhiNonePos(id, DataPool::ServerNow()); }

// With 35 owned and 10 per unit, a slot holding 4 units has room for 2 and gets min(2, 3) = 2; an
// empty one gets min(6, 3) = 3.
int32_t LianZhiModel::YiJianNum(const LianZhiVo* slot, int32_t owned, int32_t lianzhiNum) {
    const int32_t room = !slot || slot->startTime == 0 ? LianZhiVo::kMaxNum : LianZhiVo::kMaxNum - slot->num;
    if (room <= 0 || lianzhiNum <= 0 || owned <= 0) return 0;
    return std::min(room, owned / lianzhiNum);
}

LianZhiModel* LianZhiModel::Current() { return DataPool::instance ? DataPool::instance->lianzhiModel.get() : nullptr; }

