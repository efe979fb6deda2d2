/*
 * Parses one round by handing each list element to LogHero or BattleLogCell; an element that fails
 * throws and ends the whole parse.
 */
#include "battle/record/BattleLogRound.h"

#include <nlohmann/json.hpp>

#include "battle/record/RecordLists.h"
#include "core/MsgReader.h"

namespace {
std::vector<BattleLogCell> Cells(const nlohmann::json& obj, std::string_view key) {
    std::vector<BattleLogCell> out;
    for (const nlohmann::json& e : RecordLists::Array(obj, key)) {
        BattleLogCell c;
        c.Update(e);
        out.push_back(std::move(c));
    }
    return out;
}
} // namespace

void BattleLogRound::Update(const nlohmann::json& obj) {
    round = MsgReader(obj).Int32("round");
    // This list is appended to and needs emptying first, while the two cell lists below are
    // replaced whole.
    firstRunBuff.clear();
    for (const nlohmann::json& e : RecordLists::Array(obj, "removeBuffs")) {
        LogHero h;
        h.Update(e);
        firstRunBuff.push_back(std::move(h));
    }
    beSkillEfts = Cells(obj, "beSkillEfts");
    cells = Cells(obj, "cells");
}
