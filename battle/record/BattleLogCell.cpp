/*
 * Parses one action of a battle record and answers HP lookups from its table. Update reads the
 * required parts through RecordLists, which throws on bad input, and then the optional
 * substitutions and HP table. GetHp searches the two parallel lists that Update filled.
 */
#include "battle/record/BattleLogCell.h"

#include <nlohmann/json.hpp>

#include "battle/record/RecordLists.h"
#include "core/MsgReader.h"
#include "platform/runtime/Log.h"

namespace {
std::vector<LogHero> LogHeros(const nlohmann::json& obj, std::string_view key) {
    std::vector<LogHero> out;
    for (const nlohmann::json& e : RecordLists::Array(obj, key)) {
        LogHero h;
        h.Update(e);
        out.push_back(std::move(h));
    }
    return out;
}
} // namespace

void BattleLogCell::Update(const nlohmann::json& obj) {
    const MsgReader r(obj);
    attacker.Update(RecordLists::Object(obj, "attacker"));
    target.Update(RecordLists::Object(obj, "target"));
    skillId = r.Int32("skillId");
    enemys = LogHeros(obj, "enemys");
    selfs = LogHeros(obj, "selfs");
    // Emptied even when the key is absent, so that a cell parsed again keeps no earlier
    // substitutions.
    changeHeros.clear();
    if (r.Has("changeHeros")) {
        for (const nlohmann::json& e : RecordLists::Array(obj, "changeHeros")) {
            ChangeHeroLog c;
            c.Update(e);
            changeHeros.push_back(c);
        }
    }
    numIndexs.clear();
    hps.clear();
    if (r.Has("numIndexs")) {
        numIndexs = RecordLists::Int32s(obj, "numIndexs");
        // Once numIndexs is present, hps is required too; unequal lengths are only logged.
        hps = RecordLists::Int64s(obj, "hps");
        if (numIndexs.size() != hps.size())
            plat::Log::Error("Battle record: HP table of skill " + std::to_string(skillId) + " has " +
                             std::to_string(numIndexs.size()) + " keys and " + std::to_string(hps.size()) +
                             " values; the shorter length is read");
    }
}

// The first match wins: keys 3, 7, 3 with values 10, 20, 30 give 10 for key 3.
int64_t BattleLogCell::GetHp(int32_t numindex) const {
    // A table whose lists differ in length is read up to the shorter one.
    for (size_t i = 0; i < numIndexs.size() && i < hps.size(); ++i)
        if (numIndexs[i] == numindex) return hps[i];
    return -1;
}
