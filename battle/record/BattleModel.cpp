/*
 * Fills a battle from its message: the header, both sides, then the rounds in order. UpdateResult
 * reads the full message and passes its log to UpdateBattleLog, while UpdateZhenYing takes type
 * and winner from its caller and parses only the log. GetTiBuHero later searches the parsed
 * reserve rows.
 */
#include "battle/record/BattleModel.h"

#include <nlohmann/json.hpp>

#include "battle/record/RecordLists.h"
#include "core/MsgReader.h"

void BattleModel::UpdateResult(const nlohmann::json& message) {
    const MsgReader r(message);
    battleType = r.Int32("a");
    param = r.Int32("b");
    winCamp = r.Int32("c");
    dropData = r.String("d");
    star = r.Int32("star");
    operate = r.Int32("operate");
    UpdateBattleLog(RecordLists::Object(message, "battleLog"));
}

void BattleModel::UpdateBattleLog(const nlohmann::json& log) {
    // UpdateHero appends, so a second parse into the old sides would double their heroes.
    attacker = BattleRole();
    defencer = BattleRole();
    // Roles are read before heroes because UpdateHero copies the side's camp into each hero.
    attacker.UpdateRole(RecordLists::Object(log, "attacker"));
    defencer.UpdateRole(RecordLists::Object(log, "defencer"));
    attacker.UpdateHero(RecordLists::Array(log, "attackers"), 1);
    attacker.UpdateHero(RecordLists::Array(log, "attackerQqs"), 2);
    attacker.UpdateHero(RecordLists::Array(log, "attackerHqs"), 3);
    defencer.UpdateHero(RecordLists::Array(log, "defencers"), 1);
    defencer.UpdateHero(RecordLists::Array(log, "defencerQqs"), 2);
    defencer.UpdateHero(RecordLists::Array(log, "defencerHqs"), 3);
    rounds.clear();
    for (const nlohmann::json& obj : RecordLists::Array(log, "roundMps")) {
        BattleLogRound round;
        round.Update(obj);
        rounds.push_back(std::move(round));
    }
}

// The other header values, such as star and dropData, keep what they held.
void BattleModel::UpdateZhenYing(int btType, int win, const nlohmann::json& log) {
    battleType = btType;
    winCamp = win;
    UpdateBattleLog(log);
}

bool BattleModel::ShowTiBu() const { return battleType == 11 || battleType == 12 || battleType == 15; }

// The pointer aims into the side's own row, so it is lost when that row grows or a log is parsed
// again.
BattleHero* BattleModel::GetTiBuHero(const ChangeHeroLog& log) {
    BattleRole* side = log.camp == CAMP_ATTACK_ROLE ? &attacker : log.camp == CAMP_DEFENCE_ROLE ? &defencer : nullptr;
    if (!side) return nullptr;
    for (std::vector<BattleHero>* row : {&side->qianpais, &side->houpais})
        for (BattleHero& h : *row)
            if (h.templeteId == log.templeteId) return &h;
    return nullptr;
}
