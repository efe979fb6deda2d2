/*
 * Feeds a hand-built battle-result message, with every key present, into BattleModel and checks
 * what comes out. Full() makes the message and Parsed() turns it into a model; the tests read it
 * field by field, spoil one key at a time, or serialize it and send it through DataPool. Strict
 * parsing is checked at both levels: UpdateResult throws MessageError on a bad value, while
 * DataPool logs the failure and keeps routing messages. Reserve lookup is tested on models filled
 * by hand, without parsing.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/FeatureRegistry.h"
#include "battle/BattleFeature.h"
#include "battle/record/BattleModel.h"
#include "core/DataPool.h"
#include "core/MsgReader.h"
#include "core/Opcodes.h"
#include "support/LogCapture.h"
#include "support/RegisterFeatures.h"

using nlohmann::json;

namespace {

// One record with every key, the optional ones included.
json Full() {
    // Reused for the actor, target, enemies and buff removals. Its HP change exceeds 32 bits, so a
    // field narrowed to int32_t would fail the comparison.
    const json change = {{"camp", 2}, {"pos", 3}, {"typeBuffs", {1, 4}}, {"changeBuffs", {7, 8}},
                         {"changeHps", {9000000000LL}}, {"typeHps", {4}}, {"fangtan", true}};
    // Each number differs from the others, so two keys swapped in the parser show up as a wrong
    // field. "c", "f" and "s" are all beyond 32 bits.
    const json hero = {{"a", 3}, {"b", 10002}, {"c", 9000000000LL}, {"boss", true}, {"d", 11}, {"e", 12},
                       {"f", 8000000000LL}, {"s", 9500000000LL}, {"p", 5}, {"numIndex", 6}};
    // The attacker carries "e", "f" and "g" and the defender omits them, which covers both the
    // read and the default path. The hero lists differ in length or side so that a mix-up is
    // noticed. Empty lists are written as json::array() because a bare {} would become null, not a
    // list. The second cell has "hps" but no "numIndexs".
    return {{"pd", Opcodes::RESPONSE_BATTLE_RESULT}, {"a", 11}, {"b", 7}, {"c", 2}, {"d", "1|2|3#4|5|6"}, {"star", 3}, {"operate", 2},
            {"battleLog",
             {{"attacker", {{"a", "r1"}, {"b", "甲"}, {"c", 50}, {"d", 1}, {"e", 10001}, {"f", 15}, {"g", 2}}},
              {"defencer", {{"a", "r2"}, {"b", "乙"}, {"c", 60}, {"d", 9}}},
              {"attackers", {hero}}, {"attackerQqs", {hero, hero}}, {"attackerHqs", json::array()},
              {"defencers", json::array()}, {"defencerQqs", json::array()}, {"defencerHqs", {hero}},
              {"roundMps",
               {{{"round", 1},
                 {"removeBuffs", {change}},
                 {"beSkillEfts", json::array()},
                 {"cells",
                  {{{"attacker", change}, {"target", change}, {"skillId", 61000001}, {"enemys", {change, change}},
                    {"selfs", json::array()}, {"changeHeros", {{{"a", 2}, {"b", 10003}, {"c", 4}}}},
                    {"numIndexs", {6, 2, 6}}, {"hps", {100, 200, 300}}},
                   {{"attacker", change}, {"target", change}, {"skillId", 5}, {"enemys", json::array()},
                    {"selfs", json::array()}, {"hps", {1}}}}}}}}}}};
}

// A MessageError from UpdateResult passes through to the caller.
BattleModel Parsed(const json& msg) {
    BattleModel m;
    m.UpdateResult(msg);
    return m;
}

} // namespace

TEST(BattleRecord, EveryKeyReachesItsFieldAndAbsentOptionalKeysKeepTheirDefaults) {
    const BattleModel m = Parsed(Full());
    EXPECT_EQ(m.battleType, 11);
    EXPECT_EQ(m.param, 7);
    EXPECT_EQ(m.winCamp, 2);
    EXPECT_EQ(m.dropData, "1|2|3#4|5|6");
    EXPECT_EQ(m.star, 3);
    EXPECT_EQ(m.operate, 2);
    EXPECT_FALSE(m.end);
    EXPECT_EQ(m.attacker.roleId, "r1");
    EXPECT_EQ(m.attacker.roleName, "甲");
    EXPECT_EQ(m.attacker.level, 50);
    EXPECT_EQ(m.attacker.templateId, 10001);
    EXPECT_EQ(m.attacker.buff, 15);
    EXPECT_EQ(m.attacker.zhuanshen, 2);
    EXPECT_EQ(m.defencer.templateId, 0);
    EXPECT_EQ(m.defencer.buff, 0);
    EXPECT_EQ(m.defencer.zhuanshen, 0);
    // ASSERT rather than EXPECT on the sizes, since the code below indexes into these lists and
    // must not run on an empty one.
    ASSERT_EQ(m.attacker.heros.size(), 1u);
    EXPECT_EQ(m.attacker.qianpais.size(), 2u);
    EXPECT_TRUE(m.attacker.houpais.empty());
    ASSERT_EQ(m.defencer.houpais.size(), 1u);
    const BattleHero& h = m.attacker.heros[0];
    EXPECT_EQ(h.pos, 3);
    EXPECT_EQ(h.camp, 1);
    EXPECT_EQ(h.templeteId, 10002);
    EXPECT_EQ(h.pifuId, 5);
    EXPECT_EQ(h.initHp, 9000000000LL);
    EXPECT_EQ(h.hp, 8000000000LL);
    EXPECT_EQ(h.startHp, 9500000000LL);
    EXPECT_EQ(h.damage, 11);
    EXPECT_EQ(h.recover, 12);
    EXPECT_TRUE(h.boss);
    EXPECT_EQ(h.numIndex, 6);
    // The side's camp is copied into each of its heroes, whatever it is.
    EXPECT_EQ(m.defencer.houpais[0].camp, 9);
    // Compares addresses: GetHero returns a pointer to the model's own element, found by pos and
    // not by list index, so it is valid only while the model and its list stay unchanged.
    EXPECT_EQ(m.attacker.GetHero(3), &m.attacker.heros[0]);
    EXPECT_EQ(m.attacker.GetHero(0), nullptr);

    ASSERT_EQ(m.rounds.size(), 1u);
    const BattleLogRound& r = m.rounds[0];
    EXPECT_EQ(r.round, 1);
    ASSERT_EQ(r.firstRunBuff.size(), 1u);
    const LogHero& c = r.firstRunBuff[0];
    EXPECT_EQ(c.camp, 2);
    EXPECT_EQ(c.pos, 3);
    EXPECT_EQ(c.typeBuffs, (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(c.changeBuffs, (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(c.changeHps, (std::vector<int64_t>{9000000000LL}));
    EXPECT_EQ(c.typeHps, (std::vector<int32_t>{4}));
    EXPECT_TRUE(c.fangtan);
    ASSERT_EQ(r.cells.size(), 2u);
    const BattleLogCell& a = r.cells[0];
    EXPECT_EQ(a.skillId, 61000001);
    EXPECT_EQ(a.enemys.size(), 2u);
    ASSERT_EQ(a.changeHeros.size(), 1u);
    EXPECT_EQ(a.changeHeros[0].camp, 2);
    EXPECT_EQ(a.changeHeros[0].templeteId, 10003);
    EXPECT_EQ(a.changeHeros[0].pos, 4);
    // The HP table: a key listed twice gives its first value, a missing key -1.
    EXPECT_EQ(a.GetHp(6), 100);
    // Key 2 stands at index 1 of {6, 2, 6}, so it reads hps[1] = 200. Key 6 stands at indexes 0
    // and 2, and the 300 at index 2 is never reached.
    EXPECT_EQ(a.GetHp(2), 200);
    EXPECT_EQ(a.GetHp(3), -1);
    // Without "numIndexs" neither list is read, even with "hps" present.
    const BattleLogCell& b = r.cells[1];
    EXPECT_TRUE(b.changeHeros.empty());
    EXPECT_TRUE(b.numIndexs.empty());
    EXPECT_TRUE(b.hps.empty());
    EXPECT_EQ(b.GetHp(0), -1);
    EXPECT_EQ(ChangeHeroLog().templeteId, -1);
}

TEST(BattleRecord, AValueOfTheWrongTypeOrWidthRejectsTheRecord) {
    const struct {
        const char* what;
        // Edits the message in place; the loop hands it a fresh Full() each time, so one case
        // cannot affect the next.
        std::function<void(json&)> spoil;
    } cases[] = {
        {"32-bit key at 2^31", [](json& m) { m["c"] = 2147483648LL; }},
        {"text for a number", [](json& m) { m["a"] = "10"; }},
        {"missing battle log", [](json& m) { m.erase("battleLog"); }},
        {"32-bit pos at 2^31", [](json& m) { m["battleLog"]["attackers"][0]["a"] = 2147483648LL; }},
        {"list element too wide", [](json& m) { m["battleLog"]["roundMps"][0]["removeBuffs"][0]["typeHps"] = {1LL << 40}; }},
        {"round without cells", [](json& m) { m["battleLog"]["roundMps"][0].erase("cells"); }},
        {"hero list not a list", [](json& m) { m["battleLog"]["defencers"] = 3; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        json msg = Full();
        c.spoil(msg);
        BattleModel m;
        EXPECT_THROW(m.UpdateResult(msg), MessageError);
    }
    // 64-bit keys take any integer of that range.
    json msg = Full();
    // Key width depends on the level: "c" of a hero is 64-bit, while the message's own "c" is
    // rejected at 2^31 above.
    msg["battleLog"]["attackers"][0]["c"] = INT64_MAX;
    EXPECT_EQ(Parsed(msg).attacker.heros[0].initHp, INT64_MAX);
}

TEST(BattleRecord, ReservesAreFoundFrontRowFirstAndOnlyOnTheirSide) {
    BattleModel m;
    BattleHero a{0, 1, 10003}, b{1, 1, 10003}, c{2, 2, 10004};
    m.attacker.houpais = {a};
    m.attacker.qianpais = {b};
    m.defencer.houpais = {c};
    // Both rows hold template 10003; getting the qianpais entry back shows that list is searched
    // before houpais.
    EXPECT_EQ(m.GetTiBuHero({1, 10003, 0}), &m.attacker.qianpais[0]);
    EXPECT_EQ(m.GetTiBuHero({2, 10004, 0}), &m.defencer.houpais[0]);
    // Template 10003 exists only on the attacker's side, so asking for it on side 2 finds nothing.
    // Sides 0 and 3 below match neither role and also give null.
    EXPECT_EQ(m.GetTiBuHero({2, 10003, 0}), nullptr);
    EXPECT_EQ(m.GetTiBuHero({0, 10003, 0}), nullptr);
    EXPECT_EQ(m.GetTiBuHero({3, 10003, 0}), nullptr);
    for (int t : {11, 12, 15}) {
        m.battleType = t;
        EXPECT_TRUE(m.ShowTiBu());
    }
    m.battleType = 10;
    EXPECT_FALSE(m.ShowTiBu());
    // A list code other than 1, 2, 3 reads its heroes and keeps none.
    BattleRole side;
    side.UpdateHero(json::array({Full()["battleLog"]["attackers"][0]}), 4);
    side.UpdateHero(json::array({Full()["battleLog"]["attackers"][0]}), 0);
    EXPECT_TRUE(side.heros.empty() && side.qianpais.empty() && side.houpais.empty());
    // A record of another mode's push: no operate, no drops.
    BattleModel z;
    // Only the inner battle log is passed, so the outer "operate" of 2 and the drop string in
    // Full() never reach the model.
    z.UpdateZhenYing(15, 1, Full()["battleLog"]);
    EXPECT_EQ(z.operate, 0);
    EXPECT_EQ(z.dropData, "");
    EXPECT_EQ(z.battleType, 15);
}

// pd 1011 through the player data: a good record is queued, one with "c" = 2^31 is logged and
// queues nothing, and the message after it routes as before.
TEST(BattleRecord, ABadRecordQueuesNothingAndTheNextMessageRoutes) {
    testsupport::RegisterFeatures({{"battle", &RegisterBattleFeature}});
    DataPool pool;
    testsupport::LogCapture log;
    json bad = Full();
    bad["c"] = 2147483648LL;
    // Goes in as text, so the whole route from JSON string to queue is exercised. The parse error
    // must stay inside UpdateModels; if it escaped, the test would fail here.
    pool.UpdateModels(bad.dump());
    EXPECT_TRUE(pool.battleModels.empty());
    EXPECT_TRUE(log.Contains("pd 1011 skipped"));
    // Uses the same pool on purpose: anything left over from the rejected record would show as a
    // wrong queue size or type.
    pool.UpdateModels(Full().dump());
    ASSERT_EQ(pool.battleModels.size(), 1u);
    EXPECT_EQ(pool.battleModels[0]->battleType, 11);
}
