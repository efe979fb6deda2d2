/*
 * Keeps the arena state of the last message and answers lookups on it. Update rebuilds everything
 * through JjcRead, so a missing or unreadable key falls back to its default instead of keeping the
 * old value. SendStart asks for the state, and Current reaches the model through DataPool.
 */
#include "pvp/arena/model/JjcModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "platform/runtime/Log.h"
#include "pvp/arena/model/JjcPacket.h"
#include "pvp/arena/model/JjcRead.h"
#include "ui/widgets/ScreenKit.h"

void JjcModel::Update(const nlohmann::json& msg) {
    // Cleared before the key is looked up, so a message without the list leaves it empty.
    roleList.clear();
    if (const nlohmann::json* list = JjcRead::List(msg, "roleList"))
        for (const nlohmann::json& e : *list) {
            if (!e.is_object()) {
                // The logged text is cut to 60 characters, so a large entry cannot flood the log.
                plat::Log::Error("pd 1012: an opponent that is not an object skipped: " + e.dump().substr(0, 60));
                continue;
            }
            // Each message makes new objects, so a holder of an earlier opponent keeps its old
            // values.
            auto vo = std::make_shared<JjcRoleVo>();
            vo->Update(e);
            roleList.push_back(std::move(vo));
        }
    JjcRead::Int(msg, "winTime", winTime);
    JjcRead::Text(msg, "jjcReward", jjcReward);
    JjcRead::Flag(msg, "todayReward", todayReward);
    JjcRead::Int(msg, "todayAttackTimes", todayAttackTimes);
    winIds.clear();
    if (const nlohmann::json* ids = JjcRead::List(msg, "winIds"))
        for (const nlohmann::json& id : *ids) {
            std::string v;
            // An unreadable id is dropped and the rest of the list still counts.
            if (JjcRead::Element(id, "winIds", v)) winIds.push_back(std::move(v));
        }
    JjcRead::Long(msg, "lastFlashTime", lastFlashTime);
    JjcRead::Int(msg, "loseTime", loseTime);
    JjcRead::Int(msg, "linkWinTime", linkWinTime);
    JjcRead::Int(msg, "lastJiFen", lastJiFen);
}

bool JjcModel::Beaten(const std::string& roleId) const {
    return std::find(winIds.begin(), winIds.end(), roleId) != winIds.end();
}

JjcModel* JjcModel::Current() { return DataPool::instance ? DataPool::instance->jjcModel.get() : nullptr; }

void JjcModel::SendStart() {
    JjcPacket pkt(JjcPacket::JJC_DATA);
    ScreenKit::Send(pkt);
}
