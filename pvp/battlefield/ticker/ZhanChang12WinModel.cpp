/*
 * Rebuilds the twelve-win list from one JSON message, creating a shared record per valid entry.
 */
#include "pvp/battlefield/ticker/ZhanChang12WinModel.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/Log.h"

template <class Role, int Pd>
void ZhanChang12WinModelT<Role, Pd>::Update(const nlohmann::json& msg) {
    // Cleared before any check, so a malformed message leaves an empty list, not the previous one.
    roles.clear();
    const auto it = msg.is_object() ? msg.find("roles") : msg.end();
    if (!msg.is_object() || it == msg.end()) return;
    if (!it->is_array()) {
        plat::Log::Error("pd " + std::to_string(Pd) + ": \"roles\" is not a list");
        return;
    }
    for (const auto& entry : *it) {
        if (!entry.is_object()) {
            plat::Log::Error("pd " + std::to_string(Pd) + ": an entry of \"roles\" is not an object, skipped");
            continue;
        }
        auto role = std::make_shared<Role>();
        role->Update(entry);
        roles.push_back(std::move(role));
    }
}

// The template's body is visible only here, so a new pair of role type and number needs its own
// line to link.
template class ZhanChang12WinModelT<ZhanChangBattleRoleVo, 1142>;
template class ZhanChang12WinModelT<KuangYeZhanChangBattleRoleVo, 1144>;
