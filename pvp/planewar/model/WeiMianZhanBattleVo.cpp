/*
 * Reads one fight message into its overall result and up to three battles, each stored under a
 * battle key and a winner key.
 */
#include "pvp/planewar/model/WeiMianZhanBattleVo.h"

#include <nlohmann/json.hpp>

#include "battle/record/BattleModel.h"
#include "core/MsgReader.h"

namespace {
// The winner key is read only when its battle is there.
std::shared_ptr<BattleModel> Battle(const MsgReader& r, int32_t type, const char* battleKey, const char* winKey) {
    // An absent battle gives null, which also clears one left from an earlier Update. A battle
    // without its winner key throws.
    if (!r.Has(battleKey)) return nullptr;
    const int32_t winner = r.Int32(winKey);
    auto battle = std::make_shared<BattleModel>();
    battle->UpdateZhenYing(type, winner, r.msg().at(battleKey));
    return battle;
}
} // namespace

void WeiMianZhanBattleVo::Update(const nlohmann::json& msg) {
    const MsgReader r(msg);
    // Read before the battles, because each of them is given this type.
    battleType = r.Int32("a");
    winCamp = r.Int32("b");
    battle1 = Battle(r, battleType, "c", "d");
    battle2 = Battle(r, battleType, "e", "f");
    battle3 = Battle(r, battleType, "g", "h");
    jifen = r.Int32("i");
}
