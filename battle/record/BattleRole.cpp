/*
 * Parses one side of a battle and finds its heroes by slot. UpdateRole has to run before
 * UpdateHero, because each hero takes its camp from the role and not from its own data.
 */
#include "battle/record/BattleRole.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"

void BattleRole::UpdateRole(const nlohmann::json& obj) {
    const MsgReader r(obj);
    roleId = r.String("a");
    roleName = r.String("b");
    level = r.Int32("c");
    camp = r.Int32("d");
    // These three keys may be absent and then count as 0.
    templateId = r.OptInt32("e").value_or(0);
    buff = r.OptInt32("f").value_or(0);
    zhuanshen = r.OptInt32("g").value_or(0);
}

void BattleRole::UpdateHero(const nlohmann::json& array, int ps) {
    if (!array.is_array()) MsgReader::Fail("heroes", "a list");
    for (const nlohmann::json& obj : array) {
        const MsgReader r(obj);
        // Each hero is read in full before it is stored, so a failing element adds no half-filled
        // hero, though those before it stay.
        BattleHero h;
        h.pos = r.Int32("a");
        h.camp = camp;
        h.templeteId = r.Int32("b");
        h.initHp = r.Int64("c");
        h.boss = r.Bool("boss");
        h.damage = r.Int64("d");
        h.recover = r.Int64("e");
        h.hp = r.Int64("f");
        h.startHp = r.Int64("s");
        h.pifuId = r.Int32("p");
        h.numIndex = r.OptInt32("numIndex").value_or(0);
        if (ps == 3) houpais.push_back(h);
        else if (ps == 2) qianpais.push_back(h);
        else if (ps == 1) heros.push_back(h);
    }
}

// The pointer aims into heros and is lost when that list grows.
const BattleHero* BattleRole::GetHero(int32_t pos) const {
    for (const BattleHero& h : heros)
        if (h.pos == pos) return &h;
    return nullptr;
}
