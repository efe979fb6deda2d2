/*
 * Turns a pd 1118 message into the match result and up to three battle records, each built from
 * its own pair of log and winner keys.
 */
#include "pvp/campwar/model/ZhenYingBattle.h"

#include <nlohmann/json.hpp>

#include "battle/record/BattleModel.h"
#include "pvp/campwar/model/ZhenYingRead.h"

namespace {
constexpr const char* kWhere = "ZhenYingBattle pd 1118";

std::shared_ptr<BattleModel> Battle(const nlohmann::json& msg, int32_t type, const char* logKey, const char* winKey) {
    // No log means no battle: the null also overwrites whatever pointer the caller held before.
    if (!ZhenYingRead::Has(msg, logKey)) return nullptr;
    int32_t winner = 0;
    // A failed winner read leaves 0, and the battle is still built from its log.
    ZhenYingRead::Int(msg, winKey, winner, kWhere);
    auto battle = std::make_shared<BattleModel>();
    battle->UpdateZhenYing(type, winner, msg.at(logKey));
    return battle;
}
} // namespace

void ZhenYingBattle::Update(const nlohmann::json& msg) {
    ZhenYingRead::Int(msg, "a", battleType, kWhere);
    ZhenYingRead::Int(msg, "b", winCamp, kWhere);
    battle1 = Battle(msg, battleType, "c", "d");
    battle2 = Battle(msg, battleType, "e", "f");
    battle3 = Battle(msg, battleType, "g", "h");
}
