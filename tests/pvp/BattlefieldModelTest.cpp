/*
 * Feeds run messages of both battlefield modes to the client and checks what they leave in the
 * models, with no panel opened. Messages within a test act on the same model, so their order
 * matters: some values are replaced by each message, others stay until a message carries them
 * again. The last test also covers the requests sent at start and the values the hub reads.
 */
#include "BattlefieldFixture.h"

#include "pvp/battlefield/model/KuangYeZhanChangModel.h"
#include "hub/HubReads.h"
#include "pvp/battlefield/model/ZhanChangModel.h"

namespace {

using json = nlohmann::json;

TEST_F(BattlefieldTest, RunMessagesFillTheModels) {
    // "h" is padded or cut to six; "g" levels repeated buffs in order of first appearance.
    Receive(Run({{"h", {1, 2, 3, 4}}, {"g", {7, 3, 7}}}));
    EXPECT_EQ(field().buzhen, (std::vector<int32_t>{1, 2, 3, 4, 0, 0}));
    ASSERT_EQ(field().buffVos.size(), 2u);
    // {7, 3, 7} is grouped by id: 7 is seen first and counted twice, then 3 once, which gives (7,
    // level 2), (3, level 1).
    EXPECT_EQ(field().buffVos[0].id, 7);
    EXPECT_EQ(field().buffVos[0].level, 2);
    EXPECT_EQ(field().buffVos[1].id, 3);
    EXPECT_EQ(field().buffVos[1].level, 1);

    Receive(Run({{"h", {1, 2, 3, 4, 5, 6, 7, 8}}, {"g", {5, 5, 5}}}));
    EXPECT_EQ(field().buzhen, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    // buffs keeps the list as sent, repeats included, while buffVos holds one entry per id with
    // the count as its level.
    EXPECT_EQ(field().buffs, (std::vector<int32_t>{5, 5, 5}));
    ASSERT_EQ(field().buffVos.size(), 1u);
    EXPECT_EQ(field().buffVos[0].level, 3);
    EXPECT_TRUE(field().GetIFHadBuff(5));
    EXPECT_FALSE(field().GetIFHadBuff(7));

    // Practice keys are optional: without "o" the last values stay.
    Receive(Run({{"o", true}, {"n", 5}}));
    // Run() has no default for "o" or "n", so this message carries neither.
    Receive(Run());
    EXPECT_TRUE(field().zhanchangLianxiMode);
    EXPECT_EQ(field().zhanchangLianxiTime, 5);
    Receive(Run({{"o", false}, {"n", 3}}));
    EXPECT_FALSE(field().zhanchangLianxiMode);
    EXPECT_EQ(field().zhanchangLianxiTime, 3);

    // An empty opponent has no heroes and six zeros; a sent line-up is kept as it is.
    Receive(Run());
    ASSERT_TRUE(field().enemy);
    EXPECT_TRUE(field().enemy->heros.empty());
    EXPECT_EQ(field().enemy->buzhen, std::vector<int32_t>(6, 0));
    // The opponent's letters differ from the run's own: here "g" is the line-up and "h" the buffs,
    // so {1, 1} becomes one buff of level 2. The line-up stays two long instead of being padded to
    // six.
    Receive(Run({{"enemyRole", {{"a", 1}, {"b", "r1"}, {"c", "对手"}, {"d", 3}, {"e", 90}, {"f", 1}, {"g", {10001, 10002}},
                                {"heros", Heros(2, 1)}, {"h", {1, 1}}}}}));
    EXPECT_EQ(field().enemy->buzhen, (std::vector<int32_t>{10001, 10002}));
    EXPECT_EQ(field().enemy->roleName, "对手");
    ASSERT_NE(field().enemy->GetHero(10001), nullptr);
    EXPECT_TRUE(field().enemy->GetHero(10001)->juexing);
    ASSERT_EQ(field().enemy->buffVos.size(), 1u);
    EXPECT_EQ(field().enemy->buffVos[0].level, 2);

    // An empty run neither goes on nor was won; the draft's answer counts the heroes held.
    EXPECT_FALSE(field().GetIfCouldNextBattle());
    EXPECT_FALSE(field().GetLastResult());
    // The answer is 101 plus the number of heroes held: 101 with none, and 103 once the message
    // below brings two.
    EXPECT_EQ(field().ChuShiOperate(), 101);
    Receive(Run({{"heros", Heros(2)}}));
    EXPECT_EQ(field().ChuShiOperate(), 103);
}

TEST_F(BattlefieldTest, EventCopyCountsWinsAndKeepsClaimedBoxes) {
    EXPECT_EQ(copy().chenghaoId, 100096);
    // Three of the four "m" flags are true, hence three wins.
    Receive(Run({{"m", {true, false, true, true}}, {"l", {0, 1, 1, 2}}, {"hadRewards", {1, 2}}, {"p", 2}}, true));
    EXPECT_EQ(copy().nowWinNum, 3);
    EXPECT_EQ(copy().challengeTime, 2);
    EXPECT_EQ(copy().restTime, 3);
    EXPECT_EQ(copy().startTime, kSaturdayNoon - kDay);
    // This message has no "hadRewards", so the claimed boxes stay, whereas the wins are counted
    // afresh from its empty "m".
    Receive(Run({}, true));
    EXPECT_EQ(copy().rewards, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(copy().nowWinNum, 0);
}

TEST_F(BattlefieldTest, AMalformedRunMessageIsLoggedAndChangesNothing) {
    // A valid message sets the baseline. Each bad one below also carries good changes ("b" 9, one
    // hero, an empty line-up), so a message applied only up to its bad key would show as a changed
    // value.
    Receive(Run({{"b", 2}, {"h", {10001}}, {"heros", Heros(3)}}));
    struct Case {
        const char* what;
        json keys;
    };
    const std::vector<Case> cases{{"state as text", {{"e", "x"}}},
                                  {"no line-up", {{"h", nullptr}}},
                                  {"a list of texts", {{"l", {"a"}}}},
                                  {"a hero without its flag", {{"heros", json::array({json{{"a", 10001}}})}}},
                                  {"an opponent that is not an object", {{"enemyRole", 3}}}};
    for (const Case& c : cases) {
        json m = Run({{"b", 9}, {"heros", Heros(1)}});
        for (const auto& [k, v] : c.keys.items()) {
            // In the case table null stands for "leave this key out"; other values replace the
            // key.
            if (v.is_null()) m.erase(k);
            else m[k] = v;
        }
        Receive(m);
        EXPECT_EQ(field().challengeTime, 2) << c.what;
        EXPECT_EQ(field().heros.size(), 3u) << c.what;
        EXPECT_EQ(field().buzhen[0], 10001) << c.what;
    }
    EXPECT_TRUE(log.Contains("1141"));
}

TEST_F(BattlefieldTest, StartRequestsFollowTheGateAndHubReadsTheModel) {
    game().serverVo.serverId = 12;
    int progress = 1600, reborn = 0;
    // The hooks read the two locals by reference, so a case changes the player's progress just by
    // assigning to them.
    game().dataPool->hooks.guajiLevel = [&] { return progress; };
    game().dataPool->hooks.zhuanshen = [&] { return reborn; };
    struct Case {
        int progress, reborn;
        bool field;
    };
    // Either condition opens the gate: progress above 1600, or at least one rebirth even at
    // progress 10. Exactly 1600 is still closed. Request 320 goes out in all three cases, 313 only
    // through an open gate.
    for (const Case& c : {Case{1600, 0, false}, Case{1601, 0, true}, Case{10, 1, true}}) {
        progress = c.progress;
        reborn = c.reborn;
        // Requests of the previous case are dropped, so the counts below belong to this one.
        session().ClearRequests();
        game().dataPool->SendStartPacket();
        EXPECT_EQ(Sent(313).size(), c.field ? 1u : 0u) << c.progress;
        ASSERT_EQ(Sent(320).size(), 1u);
        EXPECT_EQ(Sent(320)[0]["serverId"], 12);
        if (c.field) { EXPECT_EQ(Sent(313)[0]["serverId"], 12); }
    }
    // The red dots and the main hub read what the message left.
    HubReads::Get() = HubReads();
    // HubReads was reset just above, so the values found there come from this message: "b" as
    // challengeTime, "e" as nowState and "a" as chuanqibi.
    Receive(Run({{"b", 4}, {"e", 99}, {"a", 7}}));
    ASSERT_TRUE(HubReads::Get().zhanChang);
    EXPECT_EQ(HubReads::Get().zhanChang->challengeTime, 4);
    EXPECT_EQ(HubReads::Get().zhanChang->nowState, 99);
    EXPECT_EQ(HubReads::Get().zhanChang->chuanqibi, 7);
    Receive(Run({{"hadRewards", {3}}}, true));
    ASSERT_TRUE(HubReads::Get().kuangYe);
    EXPECT_EQ(HubReads::Get().kuangYe->rewards, (std::vector<int32_t>{3}));
    // The end time is the default "r" that Run adds for the copy, one day after noon.
    EXPECT_EQ(HubReads::Get().kuangYe->endTime, kSaturdayNoon + kDay);
}

} // namespace
