/*
 * Parses the specialisation push into local lists and swaps them into the model at the end. Each
 * push replaces the whole state, nothing is merged, and HasHero answers from the latest hero list.
 */
#include "hero/skill/SkillZhuanJingModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "core/MsgReader.h"
#include "platform/json/JsonGet.h"

namespace {
// Reads a required integer. A missing key, a fraction such as 3.0 or a value beyond 32 bits
// throws, with the key named in the message.
int32_t Int(const nlohmann::json& o, const char* key) {
    const auto it = o.find(key);
    if (it == o.end() || !it->is_number_integer()) throw MessageError(std::string("pd 1127: \"") + key + "\" is not an integer");
    int32_t v = 0;
    if (!plat::AsInt32(*it, v)) throw MessageError(std::string("pd 1127: \"") + key + "\" out of range");
    return v;
}
} // namespace

void SkillZhuanJingModel::Update(const nlohmann::json& msg) {
    // Read everything first, so a bad message changes nothing.
    if (!msg.is_object()) throw MessageError("pd 1127: not an object");
    const int32_t hero = Int(msg, "heroId");
    std::vector<Active7Vo> newTasks;
    // The list is optional: without it newTasks stays empty, and the old tasks are cleared below.
    // The same holds for heroIds.
    if (const auto it = msg.find("tasks"); it != msg.end()) {
        if (!it->is_array()) throw MessageError("pd 1127: \"tasks\" is not a list");
        for (const auto& t : *it) {
            Active7Vo vo;
            if (!vo.UpdateJueXing(t)) throw MessageError("pd 1127: a task does not read: " + t.dump());
            newTasks.push_back(vo);
        }
    }
    std::vector<int32_t> newHeros;
    if (const auto it = msg.find("heroIds"); it != msg.end()) {
        if (!it->is_array()) throw MessageError("pd 1127: \"heroIds\" is not a list");
        for (const auto& h : *it) {
            if (!h.is_number_integer()) throw MessageError("pd 1127: a hero id is not an integer");
            int32_t id = 0;
            if (!plat::AsInt32(h, id)) throw MessageError("pd 1127: a hero id out of range");
            newHeros.push_back(id);
        }
    }
    // Reached only when everything has been read; nothing from here on throws, so the three fields
    // change together.
    tasks = std::move(newTasks);
    heroId = hero;
    heros = std::move(newHeros);
}

bool SkillZhuanJingModel::HasHero(int32_t templateId) const {
    return std::find(heros.begin(), heros.end(), templateId) != heros.end();
}
