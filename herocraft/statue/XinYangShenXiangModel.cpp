/*
 * Parses the statue message into the model and answers level lookups by tier. Update checks the
 * whole message before it touches a field, so readers see either the old state or the complete new
 * one.
 */
#include "herocraft/statue/XinYangShenXiangModel.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

namespace {
// The order matters: key k fills the level of tier 12 + k, so "b" is tier 12 and "j" is tier 20.
constexpr const char* kKeys[] = {"b", "c", "d", "e", "f", "g", "h", "i", "j"};
}

void XinYangShenXiangModel::Update(const nlohmann::json& msg) {
    auto a = msg.find("a");
    bool ok = a != msg.end() && a->is_boolean();
    // Levels are collected here first, because a bad key may turn up after good ones.
    int32_t levels[9] = {};
    for (int k = 0; ok && k < 9; ++k) {
        ok = plat::GetInt32(msg, kKeys[k], levels[k]);
    }
    if (!ok) {
        plat::Log::Error("pd 1147: a key is missing or not of its type, the message is skipped");
        return;
    }
    active = a->get<bool>();
    int32_t* fields[] = {&level12, &level13, &level14, &level15, &level16, &level17, &level18, &level19, &level20};
    for (int k = 0; k < 9; ++k) *fields[k] = levels[k];
}

int32_t XinYangShenXiangModel::GetLevel(int32_t zhuanSheng) const {
    const int32_t* fields[] = {&level12, &level13, &level14, &level15, &level16, &level17, &level18, &level19, &level20};
    return zhuanSheng >= kFirst && zhuanSheng <= kLast ? *fields[zhuanSheng - kFirst] : 0;
}

XinYangShenXiangModel* XinYangShenXiangModel::Current() {
    return DataPool::instance ? DataPool::instance->xinYangShenXiangModel.get() : nullptr;
}
