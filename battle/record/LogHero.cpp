/*
 * Reads one combatant's changes from required keys, throwing on the first bad one.
 */
#include "battle/record/LogHero.h"

#include "battle/record/RecordLists.h"
#include "core/MsgReader.h"

void LogHero::Update(const nlohmann::json& obj) {
    const MsgReader r(obj);
    camp = r.Int32("camp");
    pos = r.Int32("pos");
    typeBuffs = RecordLists::Int32s(obj, "typeBuffs");
    changeBuffs = RecordLists::Int32s(obj, "changeBuffs");
    // Lengths of paired lists are not compared here; BattleHeroCell does that when it applies
    // them.
    changeHps = RecordLists::Int64s(obj, "changeHps");
    typeHps = RecordLists::Int32s(obj, "typeHps");
    fangtan = r.Bool("fangtan");
}
