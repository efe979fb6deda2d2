/*
 * Checks the talent and rebirth models through the messages that feed them, without opening a
 * panel. It covers when a talent may be opened, what a faulty message may change, which values
 * other features read through their hooks, and how a prerequisite chain is listed. Tests push JSON
 * with Receive and then read the model or a hook; some also count logged errors, since skipped
 * entries and cycles are reported there and not thrown.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TalentFixture.h"
#include "campaign/level/GameLevelHooks.h"
#include "equip/forge/ForgeHooks.h"
#include "hero/attr/HeroAttrHooks.h"
#include "herocraft/rebirth/ZhuanShenModel.h"
#include "herocraft/recruit/RecruitReads.h"
#include "herocraft/talent/TianFuCell.h"
#include "herocraft/talent/TianFuTables.h"
#include "herocraft/talent/TianFuModel.h"
#include "hub/HubReads.h"
#include "startup/config/ConfigGameState.h"
#include "startup/config/StaticTianFuPool.h"

namespace {

using TalentModelTest = TalentTest;

TEST_F(TalentModelTest, CanOpenTianFuFollowsTypeHiddenLevelAndPrerequisites) {
    AddTalent(1, 5, "-1|-1");
    AddTalent(2, 5, "0|0");
    AddTalent(3, 1, "-1|-1");
    AddTalent(10, 1);
    // The only row with a role level demand. Its two cases own talent 10 at the needed level 2 and
    // differ only in the role level, 50 against 51.
    AddTalent(11, 1, "10|2", 1, 51);
    // Rows 12 and 13 split the edge where talent 10 is owned at level 0: a need of 0 is met, a
    // need of 1 is not.
    AddTalent(12, 1, "10|0");
    AddTalent(13, 1, "10|1");
    struct Case {
        const char* what;
        int32_t id, ownedLevel, roleLevel;
        bool open;
    } cases[] = {
        {"type 5 hidden", 1, 0, 50, true},
        {"type 5 without prerequisites", 2, 0, 50, true},
        {"type 1 hidden", 3, 0, 50, false},
        {"prerequisites met, role below openHeroLevel", 11, 2, 50, false},
        {"prerequisites met, role at openHeroLevel", 11, 2, 51, true},
        {"prerequisite at level 0 needs 0", 12, 0, 50, true},
        {"prerequisite at level 0 needs 1", 13, 0, 50, false},
        {"no such talent", 99, 0, 50, false},
    };
    for (const Case& c : cases) {
        SetLevel(c.roleLevel);
        // The message replaces the whole owned list, so a case never inherits talent levels from
        // the one before it.
        Receive(TianFu({{10, c.ownedLevel}}, 0));
        EXPECT_EQ(talents().CanOpenTianFu(c.id), c.open) << c.what;
    }
}

TEST_F(TalentModelTest, UpdateKeepsFirstDuplicateSkipsBadEntriesAndRejectsBadMessages) {
    AddTalent(10, 2);
    Receive(TianFu({}, 3));
    EXPECT_TRUE(talents().tianfus.empty());
    // The table has a type 2 row, but ContainType looks at owned talents, and none is owned yet.
    EXPECT_FALSE(talents().ContainType(2));

    // Talent 10 is sent twice. Both entries stay in the list, which is why its size is 2, but a
    // lookup finds the first one and answers level 2, not 4.
    nlohmann::json m = TianFu({{10, 2}, {10, 4}}, 7, {{"o", 15}});
    // One entry is no object and the next lacks its level. Each is skipped with one logged error,
    // and the good entries around them still count.
    m["tianfus"].push_back("x");
    m["tianfus"].push_back({{"a", 11}});
    Receive(m);
    ASSERT_EQ(talents().tianfus.size(), 2u);
    EXPECT_EQ(talents().GetTianFuVo(10)->skillLevel, 2);
    EXPECT_TRUE(talents().ContainType(2));
    EXPECT_EQ(talents().upskill_goldprice_percent, 15);
    EXPECT_EQ(log.Errors().size(), 2u);

    // A wrong type in a scalar, a bonus or the list itself rejects the whole message: the points
    // stay 7, not 99, and talent 12 never appears.
    for (const char* key : {"hadTianFuDianShu", "o", "tianfus"}) {
        nlohmann::json bad = TianFu({{12, 1}}, 99);
        bad[key] = "x";
        Receive(bad);
        EXPECT_EQ(talents().hadTianFuDianShu, 7) << key;
        EXPECT_EQ(talents().GetTianFuVo(12), nullptr) << key;
    }
    nlohmann::json missing = TianFu({}, 99);
    // A missing scalar has the same effect as one of the wrong type.
    missing.erase("buyTime");
    Receive(missing);
    EXPECT_EQ(talents().hadTianFuDianShu, 7);
}

// One table of every reader the talents fill: each answers the model's own value.
TEST_F(TalentModelTest, EveryFilledHookReadsTheModel) {
    // Each bonus gets its own number, so a hook tied to the wrong letter returns a value that
    // names the mix-up. Talents 10 and 11 have no table rows here; the owned list alone answers.
    Receive(TianFu({{10, 1}, {11, 3}}, 8,
                   {{"a", 101}, {"d", 104}, {"h", 108}, {"l", 112}, {"m", 113}, {"n", 114}, {"o", 115}}));
    const struct {
        const char* hook;
        std::function<int()> read;
        int want;
    } reads[] = {
        {"HeroAttrHooks.upSkillGoldPricePercent", [] { return HeroAttrHooks::UpSkillGoldPricePercent(); }, 115},
        {"GameLevelHooks.guajijinbi", [] { return GameLevelHooks::hooks.guajijinbi(); }, 101},
        {"GameLevelHooks.guajijinbiPercent", [] { return int(GameLevelHooks::hooks.guajijinbiPercent()); }, 113},
        {"GameLevelHooks.guajiexp", [] { return GameLevelHooks::hooks.guajiexp(); }, 104},
        {"TianFuTables.TiQuJiBanPercent", [] { return int(TianFuTables::TiQuJiBanPercent()); }, 112},
        {"RecruitReads.shilianchou", [] { return int(RecruitReads::ShiLianChou()); }, 114},
        {"ForgeHooks.jiandingRonglianPercent", [] { return ForgeHooks::JianDingPercent(); }, 108},
        {"HubReads.tianFu held", [] { return int(HubReads::Get().tianFu->tianfus.size()); }, 2},
        {"HubReads.tianFu points", [] { return int(HubReads::Get().tianFu->hadTianFuDianShu); }, 8},
        {"HubReads.tianFu level", [] { return int(*HubReads::Get().tianFu->GetSkillLevel(11)); }, 3},
    };
    for (const auto& r : reads) EXPECT_EQ(r.read(), r.want) << r.hook;
}

TEST_F(TalentModelTest, RebirthCountHasOneOwnerEveryReaderFollows) {
    SetZhuanShen(3);
    const struct {
        // Kept as functions, not values, so the same table can be read again after the second
        // message.
        const char* reader;
        std::function<int()> read;
    } reads[] = {
        {"DataPoolHooks.zhuanshen", [this] { return game().dataPool->hooks.zhuanshen(); }},
        {"ConfigGameState.zhuanshen", [] { return ConfigGameState::ZhuanShen(); }},
        {"GameLevelHooks.zhuanshen", [] { return GameLevelHooks::ZhuanShen(); }},
        {"HeroAttrHooks.ZhuanShen", [] { return HeroAttrHooks::ZhuanShen(); }},
        {"ForgeHooks.ZhuanShen", [] { return ForgeHooks::ZhuanShen(); }},
        {"HubReads.zhuanshen", [] { return HubReads::Get().zhuanshen; }},
    };
    for (const auto& r : reads) EXPECT_EQ(r.read(), 3) << r.reader;
    EXPECT_TRUE(rebirth().init);
    // The count arrives as text. The message is refused, and since the readers share one source
    // they must all still say 3.
    Receive(R"({"pd":1105,"id":1,"boss":false,"zhuanshen":"4","tasks":[]})");
    for (const auto& r : reads) EXPECT_EQ(r.read(), 3) << r.reader << " after a bad count";
}

TEST_F(TalentModelTest, ClaimTasksStayWithoutTheirKeyAndInitNeverFalls) {
    Receive(R"({"pd":1105,"id":1,"boss":false,"zhuanshen":0,"tasks":[{"a":11,"b":2}],"lqTasks":[{"a":14,"b":1,"c":5}]})");
    EXPECT_FALSE(rebirth().init);
    ASSERT_EQ(rebirth().lqTasks.size(), 1u);
    EXPECT_EQ(rebirth().lqTasks[0].param, 5);
    // Without "lqTasks" the earlier claim task stays, while "tasks" is replaced and its unreadable
    // entry dropped. The count of 1 also raises init.
    Receive(R"({"pd":1105,"id":1,"boss":true,"zhuanshen":1,"tasks":[{"a":12,"b":0},"bad"]})");
    EXPECT_EQ(rebirth().lqTasks.size(), 1u);
    EXPECT_EQ(rebirth().tasks.size(), 1u);
    EXPECT_EQ(rebirth().GetActive(12)->num, 0);
    EXPECT_TRUE(rebirth().boss);
    // An empty "lqTasks" does clear the list, unlike an absent one. The count is back at 0, yet
    // init stays true once it has been set.
    Receive(R"({"pd":1105,"id":1,"boss":false,"zhuanshen":0,"tasks":[],"lqTasks":[]})");
    EXPECT_TRUE(rebirth().lqTasks.empty());
    EXPECT_TRUE(rebirth().init);
}

TEST_F(TalentModelTest, ChainListsEveryPathInTableOrderAndStopsAtACycle) {
    // 20 needs 21 and 22, both need 23 (a diamond); 30 and 31 need each other.
    AddTalent(20, 1, "21|5#22|5");
    AddTalent(21, 1, "23|5");
    AddTalent(22, 1, "23|5");
    AddTalent(23, 1);
    AddTalent(30, 1, "31|5");
    AddTalent(31, 1, "30|5");
    std::vector<int32_t> chain;
    // The walk goes to the bottom of one prerequisite before it takes the next: 21 with its 23,
    // then 22 with its 23.
    TianFuCell::GetTianFuList(20, chain);
    EXPECT_EQ(chain, (std::vector<int32_t>{21, 23, 22, 23})); // 23 on both of its paths
    chain.clear();
    TianFuCell::GetTianFuList(30, chain);
    // 30 leads to 31, which leads back to 30. The walk ends there with one logged error and does
    // not list the start itself.
    EXPECT_EQ(chain, (std::vector<int32_t>{31}));
    EXPECT_EQ(log.Errors().size(), 1u);
}

} // namespace
