/*
 * Holds the sign-in state carried by pd 1111 and derives the experience bonus from it. Update
 * writes the fields key by key, while the static readers reach the shared instance through
 * DataPool and answer null or 0 as long as there is none.
 */
#include "shop/activity/LaoQuVo.h"

#include <nlohmann/json.hpp>

#include <string>

#include "core/DataPool.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

namespace {
void Missing(const char* key) {
    plat::Log::Error(std::string("LaoQuVo: pd 1111 without a well-typed \"") + key + "\"; kept its old value");
}
} // namespace

LaoQuVo* LaoQuVo::Current() {
    DataPool* p = DataPool::instance;
    return p ? p->laoquVo.get() : nullptr;
}

int32_t LaoQuVo::AddExp() {
    const LaoQuVo* v = Current();
    return v ? v->addExp : 0;
}

void LaoQuVo::Update(const nlohmann::json& msg) {
    if (!msg.is_object()) {
        plat::Log::Error("LaoQuVo: pd 1111 is not an object; skipped");
        return;
    }
    if (!plat::GetInt32(msg, "a", rewardTimes)) Missing("a");
    if (!plat::GetBool(msg, "b", reward)) Missing("b");
    if (!plat::GetBool(msg, "c", openLaoQuReward)) Missing("c");
    if (!plat::GetBool(msg, "d", openLaoQuExp)) Missing("d");
    if (!plat::GetInt32(msg, "e", attackTimes)) Missing("e");
    // Computed after the keys are read: a message without "d" keeps the earlier flag and so the
    // earlier bonus.
    addExp = openLaoQuExp ? 10 : 0;
}
