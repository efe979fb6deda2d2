/*
 * Turns pd 1074 into the hall's state. Everything is parsed into locals before the first field is
 * assigned, so a throw on a missing list or "exp" leaves the previous state whole.
 */
#include "herocraft/synthesis/HeroHeChengModel.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

namespace {
std::vector<int32_t> Ids(const nlohmann::json& msg, const char* key) {
    const nlohmann::json* list = plat::GetArray(msg, key);
    if (!list) throw MessageError(std::string("field \"") + key + "\" missing or not a list");
    std::vector<int32_t> out;
    for (const nlohmann::json& v : *list) {
        int32_t id = 0;
        // A skipped element shifts the ones behind it: [101, null, 103] becomes {101, 103}.
        // Callers read the front as the featured or current hero, so order matters.
        if (plat::AsInt32(v, id)) out.push_back(id);
        else plat::Log::Error(std::string("pd 1074: a non-number in \"") + key + "\" skipped");
    }
    return out;
}
} // namespace

void HeroHeChengModel::Update(const nlohmann::json& msg) {
    std::vector<int32_t> ids = Ids(msg, "heroIds");
    std::vector<int32_t> history = Ids(msg, "lishiHeros");
    const int32_t e = MsgReader(msg).Int32("exp");
    heroIds = std::move(ids);
    lishiHeros = std::move(history);
    exp = e;
}
