/*
 * Holds the mini-game's player state, applies server messages to it and tells the screens through
 * events. A message is taken apart in a fixed order, and each part is stored before its event is
 * raised, so listeners read the new state. Picked-up gold goes the other way, as a request. The
 * pool also turns reward strings into tip text and works out attribute bonuses from the player's
 * points and levels together with the static tables.
 */
#include "minigame/data/FeiJiDataPool.h"

#include <nlohmann/json.hpp>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "minigame/data/FeiJiBattleEatGoldPacket.h"
#include "minigame/data/FeiJiJson.h"
#include "platform/runtime/Log.h"
#include "platform/text/ParseWhole.h"
#include "platform/text/Split.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticFeiJiChengJiuPool.h"
#include "startup/config/StaticFeiJiLevelUpPool.h"
#include "startup/config/StaticFeiJiPiFuPool.h"
#include "ui/panels/UIManager.h"

FeiJiDataPool* FeiJiDataPool::instance = nullptr;

namespace {
void Raise(int id, const EventParam& arg) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(id, arg);
}
} // namespace

FeiJiDataPool::FeiJiDataPool() { instance = this; }

// A replacement pool may be made before the old one is destroyed; the check keeps instance on the
// new one.
FeiJiDataPool::~FeiJiDataPool() {
    if (instance == this) instance = nullptr;
}

void FeiJiDataPool::Update(const nlohmann::json& message) {
    auto found = message.is_object() ? message.find("dataMap") : message.end();
    if (!message.is_object() || found == message.end() || !found->is_object()) return;
    const nlohmann::json& d = *found;
    int32_t code = 0;
    // A missing or unreadable code is refused like any code other than 1, before a field has been
    // touched.
    if (!FeiJiJson::Int(d, "code", code, "dataMap") || code != 1) return;

    if (auto role = d.find("roleData"); role != d.end() && !role->is_null()) {
        if (role->is_object()) feiJiroleVo.Update(*role);
        else FeiJiJson::LogBad("dataMap", "roleData", "an object");
    }
    if (auto tasks = d.find("taskData"); tasks != d.end() && !tasks->is_null()) {
        everyDayTaskModel.Update(*tasks);
        Raise(GameEventTypeDefine::FeiJiUpdateTask, EventParam(&everyDayTaskModel));
    }
    if (std::string reward; FeiJiJson::Text(d, "reward", reward, "dataMap")) GetReward(reward);
    // Read after roleData, so when a message carries both, this amount is the one that stays.
    if (FeiJiJson::Int(d, "gold", feiJiroleVo.gold, "dataMap")) Raise(GameEventTypeDefine::FeiJiUpdateRole, EventParam(this));
    int32_t pktId = 0;
    if (FeiJiJson::Int(d, "pktId", pktId, "dataMap")) {
        // The answer's id names the event; a value outside the mini-game's requests would raise
        // another feature's event with an argument it does not expect.
        if (pktId < kFirstPktId || pktId > kLastPktId) {
            plat::Log::Error("pd 2004: pktId " + std::to_string(pktId) + " is not an aeroplane request, not raised");
            return;
        }
        // Ranks are taken from the whole dataMap, and before the event, so a listener for 2017
        // finds the new list.
        if (pktId == 2017) rankDataModel.Update(d);
        Raise(pktId, EventParam(this));
    }
}

// Sends the amount without adding it to the local gold, which changes when a message brings a new
// value.
void FeiJiDataPool::EatGold(int32_t gold) {
    FeiJiBattleEatGoldPacket pkt;
    pkt.gold = gold;
    if (GameMain::instance) GameMain::instance->Send(pkt);
}

// For example "1|0|50#2|0|10" becomes "金币+50,成就点数+10". An entry without exactly three parts is
// skipped silently, while one with a part that is no number is logged and skipped. The id has to
// be a number even for types 1 and 2, which do not use it.
std::string FeiJiDataPool::RewardText(const std::string& reward) {
    std::string text;
    for (const std::string& entry : plat::Split(reward, "#")) {
        const std::vector<std::string> parts = plat::Split(entry, "|");
        if (parts.size() != 3) continue;
        int32_t type = 0, id = 0, n = 0;
        if (!plat::ParseWhole(parts[0], type) || !plat::ParseWhole(parts[1], id) || !plat::ParseWhole(parts[2], n)) {
            plat::Log::Error("pd 2004: reward entry \"" + entry + "\" is not three numbers, skipped");
            continue;
        }
        std::string one;
        if (type == 1) one = "金币+" + std::to_string(n);
        else if (type == 2) one = "成就点数+" + std::to_string(n);
        else if (type == 3) {
            // For a skin the id picks the table row and the count is not shown.
            const StaticDataPool* t = StaticDataPool::instance;
            const StaticFeiJiPiFuVo* skin = t && t->staticFeiJiPiFuPool ? t->staticFeiJiPiFuPool->GetStaticDataVo(id) : nullptr;
            if (!skin) {
                plat::Log::Error("pd 2004: reward skin " + std::to_string(id) + " has no skin row, skipped");
                continue;
            }
            one = "新火箭[" + skin->name + "]";
        }
        // Entries of a type other than 1 to 3 leave the text empty and are dropped here, so they
        // add no stray comma.
        if (one.empty()) continue;
        if (!text.empty()) text += ",";
        text += one;
    }
    return text;
}

void FeiJiDataPool::GetReward(const std::string& reward) {
    if (UIManager::instance) UIManager::instance->CreateTipsPanel(RewardText(reward));
}

float FeiJiDataPool::GetAttribute(int32_t attType, bool ifChengJiu, bool ifLevel) const {
    const StaticDataPool* t = StaticDataPool::instance;
    float add = 0;
    if (ifChengJiu && t && t->staticFeiJiChengJiuPool) {
        // The last row whose requirement is met wins and steps are not summed, so the rows have to
        // come in ascending order. With steps at 10, 50 and 100 points, a player with 60 gets the
        // add of the 50 step alone.
        const StaticFeiJiChengJiuVo* reached = nullptr;
        for (const StaticFeiJiChengJiuVo* row : t->staticFeiJiChengJiuPool->GetStaticDatas(attType))
            if (row->chengjiu <= feiJiroleVo.chengjiu) reached = row;
        if (reached) add = float(reached->add);
    }
    // Kinds outside 1 to 3 have no upgrade level, so they end here with the achievement part, or 0
    // if no step is reached.
    if (attType < 1 || attType > 3 || !ifLevel || !t || !t->staticFeiJiLevelUpPool) return add;
    const StaticFeiJiLevelUpVo* row = t->staticFeiJiLevelUpPool->GetStaticDataVo(attType, feiJiroleVo.Level(attType));
    return row ? add + row->att : add;
}
