/*
 * Parses a district message into a fresh model and moves it in once every read has succeeded, then
 * answers plot lookups from it by linear search.
 */
#include "home/model/JieQuModel.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/MsgReader.h"
#include "home/model/HomeMsg.h"

void JieQuModel::Update(const nlohmann::json& message) {
    if (!message.is_object()) throw MessageError("not an object");
    const MsgReader r(message);
    JieQuModel next;
    next.jieIndex = r.Int32("a");
    next.quIndex = r.Int32("b");
    next.quName = r.String("c");
    next.roleVos = HomeMsg::Records<JieQuRoleVo>(message, "roles");
    *this = std::move(next);
}

const JieQuRoleVo* JieQuModel::GetJieQuByPos(int32_t pos) const {
    for (const JieQuRoleVo& v : roleVos)
        if (v.pos == pos) return &v;
    return nullptr;
}

// Null until both the pool and its district model exist, so callers must test the result.
JieQuModel* JieQuModel::Current() {
    DataPool* pool = DataPool::instance;
    return pool && pool->jieQuModel ? pool->jieQuModel.get() : nullptr;
}
