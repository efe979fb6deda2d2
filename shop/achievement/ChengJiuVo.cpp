#include "shop/achievement/ChengJiuVo.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonGet.h"

namespace {
// Achievement 10340 is a two-step counter the server keeps counting after its reward; once
// granted it reads as complete, whatever the count.
constexpr int32_t kCappedId = 10340;
constexpr int32_t kCappedNum = 2;

bool Optional(const nlohmann::json& e, const char* key, int32_t& out) {
    return !e.contains(key) || plat::GetInt32(e, key, out);
}
} // namespace

bool ChengJiuVo::Update(const nlohmann::json& e) {
    if (!e.is_object()) return false;
    ChengJiuVo next;
    if (!plat::GetInt32(e, "id", next.id)) return false;
    if (!Optional(e, "num", next.num) || !Optional(e, "param", next.param)) return false;
    if (auto it = e.find("hadGetReward"); it != e.end()) {
        if (!it->is_boolean()) return false;
        next.hadGetReward = it->get<bool>();
    }
    if (next.id == kCappedId && next.hadGetReward) next.num = kCappedNum;
    *this = next;
    return true;
}
