#include "herocraft/refining/LianZhiModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "core/DataPool.h"
#include "platform/runtime/Log.h"

namespace {
bool ReadInt(const nlohmann::json& e, const char* key, int32_t& out) {
    auto it = e.find(key);
    if (it == e.end() || !it->is_number_integer()) return false;
    const int64_t v = it->get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = int32_t(v);
    return true;
}
} // namespace

void LianZhiModel::Update(const nlohmann::json& msg) {
    cells.clear();
    auto list = msg.find("lianzhis");
    if (list == msg.end() || !list->is_array()) {
        if (list != msg.end()) plat::Log::Error("pd 1075: \"lianzhis\" is not a list");
        return;
    }
    for (const nlohmann::json& e : *list) {
        LianZhiVo vo;
        auto start = e.is_object() ? e.find("startTime") : e.end();
        const bool ok = e.is_object() && ReadInt(e, "id", vo.id) && ReadInt(e, "itemId", vo.itemId) &&
                        ReadInt(e, "exp", vo.exp) && ReadInt(e, "num", vo.num) && start != e.end() &&
                        start->is_number_integer();
        if (!ok) {
            plat::Log::Error("pd 1075: a slot that does not read is skipped: " + e.dump());
            continue;
        }
        vo.startTime = start->get<int64_t>();
        cells.push_back(vo);
    }
}

const LianZhiVo* LianZhiModel::GetLianZhi(int32_t id) const {
    for (const LianZhiVo& c : cells)
        if (c.id == id) return &c;
    return nullptr;
}

LianZhiVo* LianZhiModel::GetLianZhi(int32_t id) {
    return const_cast<LianZhiVo*>(static_cast<const LianZhiModel*>(this)->GetLianZhi(id));
}

int32_t LianZhiModel::GetLianZhiNonePos(int32_t id, int64_t now) const {
    for (const LianZhiVo& c : cells) {
        if (c.itemId == 0) return c.id;
        if (now - c.startTime > LianZhiVo::kJoinMs) continue;
        if (c.itemId == id && c.num < LianZhiVo::kMaxNum) return c.id;
    }
    return -1;
}

int32_t LianZhiModel::GetLianZhiNonePos(int32_t id) const { return GetLianZhiNonePos(id, Now()); }

int32_t LianZhiModel::YiJianNum(const LianZhiVo* slot, int32_t owned, int32_t lianzhiNum) {
    const int32_t room = !slot || slot->startTime == 0 ? LianZhiVo::kMaxNum : LianZhiVo::kMaxNum - slot->num;
    if (room <= 0 || lianzhiNum <= 0 || owned <= 0) return 0;
    return std::min(room, owned / lianzhiNum);
}

LianZhiModel* LianZhiModel::Current() { return DataPool::instance ? DataPool::instance->lianzhiModel.get() : nullptr; }

int64_t LianZhiModel::Now() { return DataPool::instance ? DataPool::instance->GetServerTime() : 0; }
