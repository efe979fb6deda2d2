/*
 * Holds the reincarnation state taken from its message and serves the count to the rest of the
 * client. Update parses everything into locals before it assigns a member, so a MessageError part
 * way leaves the previous state whole.
 */
#include "herocraft/rebirth/ZhuanShenModel.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/MsgReader.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

namespace {

std::vector<Active7Vo> Tasks(const nlohmann::json& msg, const char* key) {
    const nlohmann::json* list = plat::GetArray(msg, key);
    // A missing list fails the whole message, while a bad entry costs only itself. Update
    // therefore needs "tasks" too.
    if (!list) throw MessageError(std::string("field \"") + key + "\" missing or not a list");
    std::vector<Active7Vo> out;
    for (const nlohmann::json& e : *list) {
        Active7Vo t;
        if (t.UpdateJueXing(e)) out.push_back(t);
        else plat::Log::Error(std::string("pd 1105: a task entry of \"") + key + "\" that does not read skipped: " + e.dump());
    }
    return out;
}

} // namespace

void ZhuanShenModel::Update(const nlohmann::json& msg) {
    const MsgReader r(msg);
    const int32_t newId = r.Int32("id");
    const bool newBoss = r.Bool("boss");
    const int32_t count = r.Int32("zhuanshen");
    std::vector<Active7Vo> newTasks = Tasks(msg, "tasks");
    const bool hasLq = r.Has("lqTasks");
    std::vector<Active7Vo> newLq = hasLq ? Tasks(msg, "lqTasks") : std::vector<Active7Vo>{};
    id = newId;
    boss = newBoss;
    zhuanshen = count;
    tasks = std::move(newTasks);
    // An absent "lqTasks" keeps the old list, but an empty one clears it.
    if (hasLq) lqTasks = std::move(newLq);
    if (zhuanshen > 0) init = true;
}

// Searches the running tasks only, not lqTasks; the pointer is good until the next Update replaces
// the list.
const Active7Vo* ZhuanShenModel::GetActive(int32_t taskId) const {
    for (const Active7Vo& t : tasks)
        if (t.id == taskId) return &t;
    return nullptr;
}

int32_t ZhuanShenModel::Count() {
    const DataPool* pool = DataPool::instance;
    return pool && pool->zhuanShenModel ? pool->zhuanShenModel->zhuanshen : 0;
}
