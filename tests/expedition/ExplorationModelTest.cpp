/*
 * Checks the exploration model without opening a screen: squad messages go in through Receive, and
 * the tests read back the model, the hub's copy and the hooks other screens use. The yield
 * arithmetic, the twelve-hour limit, the unlock levels and the outgoing packet are checked on
 * values built in the test. Yields depend on a TanSuoRates, which is either the fixed kRates or
 * read from the table and models by Current().
 */
#include <gtest/gtest.h>

#include "ExpeditionFixture.h"
#include "campaign/level/FubenModel.h"
#include "core/DataPool.h"
#include "expedition/exploration/TanSuoModel.h"
#include "expedition/exploration/TanSuoPacket.h"
#include "herocraft/HeroCraftHooks.h"
#include "herocraft/talent/TianFuModel.h"
#include "hub/HubReads.h"
#include "shop/activity/LaoQuVo.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticTanSuoPool.h"

namespace {

using nlohmann::json;

class ExplorationModelTest : public ExpeditionTest {
protected:
    // These replace the pool's models for each test, so no squad or stage level carries over.
    ExplorationModelTest() {
        DataPool& pool = *game().dataPool;
        pool.tansuoModel = pool.factories.tansuoModel();
        pool.fubenModel = MakeOwnedService<FubenModel>();
    }
    TanSuoModel& squads() { return *game().dataPool->tansuoModel; }
    static json Squad(int id, int64_t start, int zhanli, std::vector<int> heroes) {
        return {{"a", id}, {"b", start}, {"c", zhanli}, {"d", heroes}};
    }
    // The defaults describe a plain update with nothing collected: no reward, no experience, no
    // heroes.
    static json Msg(json als, std::string reward = "", int exp = 0, std::vector<int> heroes = {}) {
        return {{"pd", TanSuoModel::kPd}, {"als", std::move(als)}, {"reward", reward}, {"exp", exp}, {"heroIndexs", heroes}};
    }
};

// 0.5 and 2.0 are exact in binary, so the yields below can be compared without a tolerance.
const TanSuoRates kRates{.exp = 0.5f, .gold = 2.0f, .talentPercent = 20, .addExp = 10, .doubled = false};

TEST_F(ExplorationModelTest, SquadsAreKeptByIdAndUpdatedInPlace) {
    Receive(Msg({Squad(1, 0, 0, {11, 12}), Squad(2, 5000, 900, {13}), Squad(3, 0, 0, {})}, "1|0|800", 40, {13}));
    ASSERT_EQ(squads().cells.size(), 3u);
    EXPECT_EQ(squads().reward, "1|0|800");
    EXPECT_EQ(squads().exp, 40);
    EXPECT_EQ(squads().heroIndexs, std::vector<int32_t>{13});
    // Kept across the next message to show that screens may hold a squad's pointer while updates
    // arrive.
    const TanSuoVo* two = squads().GetVo(2);

    // A lone squad is wrapped with json::array because compilers differ on whether braces round
    // one json value make a list or a copy of that value.
    Receive(Msg(json::array({Squad(2, 0, 0, {14, 15})})));
    EXPECT_EQ(squads().GetVo(2), two) << "a squad is updated in place";
    EXPECT_EQ(two->startTime, 0);
    EXPECT_EQ(two->heroIndexs, (std::vector<int32_t>{14, 15})) << "the hero list is rebuilt";
    EXPECT_EQ(squads().cells.size(), 3u);
    EXPECT_TRUE(squads().reward.empty());
    EXPECT_EQ(squads().GetVo(4), nullptr);

    // The hub's copy follows every message.
    const auto& reads = HubReads::Get().tansuo;
    ASSERT_TRUE(reads);
    ASSERT_EQ(reads->cells.size(), 3u);
    // The hub joins the heroes of the squads together; 13 is gone because squad 2's list was
    // replaced, not extended.
    EXPECT_EQ(reads->heroIndexs, (std::vector<int32_t>{11, 12, 14, 15}));
}

TEST_F(ExplorationModelTest, BadInputChangesNothingOrSkipsTheSquad) {
    Receive(Msg(json::array({Squad(1, 0, 0, {11})}), "", 7));
    // Start 99 and exp 9 differ from what is stored, so a message applied halfway before its fault
    // was found would show up.
    json missing = Msg(json::array({Squad(1, 99, 0, {})}), "x", 9);
    missing.erase("exp");
    Receive(missing);
    json mistyped = Msg(json::array({Squad(1, 99, 0, {})}), "x", 9);
    mistyped["heroIndexs"] = {"a"};
    Receive(mistyped);
    EXPECT_EQ(squads().GetVo(1)->startTime, 0) << "a message that does not read changes nothing";
    EXPECT_EQ(squads().exp, 7);

    // A fault inside one squad costs that squad alone: 2 has text for its start and is dropped,
    // while 3 and 7 from the same message are kept.
    Receive(Msg({{{"a", 2}, {"b", "soon"}, {"c", 1}, {"d", json::array()}}, Squad(3, 0, 0, {}), Squad(7, 0, 0, {21})}));
    EXPECT_EQ(squads().GetVo(2), nullptr);
    ASSERT_NE(squads().GetVo(3), nullptr);
    ASSERT_NE(squads().GetVo(7), nullptr) << "an unknown squad is kept, only not drawn";
    EXPECT_TRUE(log.Contains("a squad that does not read skipped"));
    EXPECT_TRUE(log.Contains("squad 7 is none of the three"));
}

TEST_F(ExplorationModelTest, HaveHeroCoversHomeSquadsAndFillsTheOtherScreens) {
    EXPECT_FALSE(squads().HaveHero(11)) << "no squads";
    EXPECT_FALSE(HeroCraftHooks::OnTanSuo(11));
    Receive(Msg({Squad(1, 0, 0, {11}), Squad(2, 1000, 50, {12})}));
    EXPECT_TRUE(squads().HaveHero(11)) << "a squad at home still holds its heroes";
    EXPECT_TRUE(squads().HaveHero(12));
    EXPECT_FALSE(squads().HaveHero(13));
    // The hook answers from the same squads, so other features can ask about a hero without
    // knowing this model.
    EXPECT_TRUE(HeroCraftHooks::OnTanSuo(12));
}

TEST_F(ExplorationModelTest, IfOpenFollowsTheIdleStageAlone) {
    struct Case {
        int id, level;
        bool open;
    };
    // Each pair sits on both sides of a limit (91, 400, 731). Ids 4 and 0 stay closed even at
    // 5000, since they have no limit to reach.
    for (const Case& c : {Case{1, 90, false}, {1, 91, true}, {2, 399, false}, {2, 400, true}, {3, 730, false},
                          {3, 731, true}, {4, 5000, false}, {0, 5000, false}}) {
        game().dataPool->fubenModel->guajiLevel = c.level;
        TanSuoVo vo;
        vo.id = c.id;
        EXPECT_EQ(vo.ifOpen(), c.open) << "squad " << c.id << " at " << c.level;
    }
}

TEST_F(ExplorationModelTest, YieldInSinglePrecision) {
    TanSuoRates doubled = kRates;
    doubled.doubled = true;
    // 90 minutes at power 1000 give 0.5 * 1000 * 1.5 = 750 experience, plus 10% is 825, and 2 *
    // 1000 * 1.5 = 3000 gold, plus the 20% talent is 3600.
    EXPECT_EQ(TanSuoModel::RunningYield(kRates, 1000, 90), (TanSuoYield{825, 3600}));
    // Twelve hours give 0.5 * 1000 * 12 = 6000 experience with no 10% added, while gold keeps its
    // talent share: 24000 * 1.2 = 28800.
    EXPECT_EQ(TanSuoModel::FullYield(kRates, 1000), (TanSuoYield{6000, 28800})) << "no returning bonus on the full yield";
    EXPECT_EQ(TanSuoModel::RunningYield(doubled, 1000, 90), (TanSuoYield{1650, 7200}));
    EXPECT_EQ(TanSuoModel::FullYield(doubled, 1000), (TanSuoYield{12000, 57600}));
    EXPECT_EQ(TanSuoModel::RunningYield(kRates, 1000, 0), (TanSuoYield{0, 0}));
}

TEST_F(ExplorationModelTest, ARunIsOverAtTwelveHoursExactly) {
    TanSuoVo vo;
    vo.startTime = 1'000'000;
    vo.zhanli = 1000;
    // Twelve hours are 43,200,000 ms. One millisecond less is 719 whole minutes, as the started
    // minute does not count.
    const int64_t almost = vo.startTime + 43'199'999;
    EXPECT_FALSE(vo.Over(almost));
    EXPECT_EQ(TanSuoModel::Yield(kRates, vo, almost), TanSuoModel::RunningYield(kRates, 1000, 719));
    EXPECT_TRUE(vo.Over(almost + 1));
    EXPECT_EQ(TanSuoModel::Yield(kRates, vo, almost + 1), (TanSuoYield{6000, 28800}));
    // A start of 0 means the squad is at home; without that rule it would look as if it had been
    // away since the epoch.
    vo.startTime = 0;
    EXPECT_FALSE(vo.Over(almost + 1)) << "a squad at home is never over";
}

TEST_F(ExplorationModelTest, RatesComeFromTheTableTalentsAndBonus) {
    // Asked before the table, the talents and the bonus exist, so Current() has to cope with each
    // of them missing.
    EXPECT_EQ(TanSuoRates::Current().exp, 0.0f) << "no table row: nothing";
    tables.staticTanSuoPool = std::make_unique<StaticTanSuoPool>();
    tables.staticTanSuoPool->datapool.push_back(StaticTanSuoVo{});
    tables.staticTanSuoPool->datapool.back().exp = 0.5f;
    tables.staticTanSuoPool->datapool.back().gold = 2.0f;
    DataPool& pool = *game().dataPool;
    pool.tianfuModel = MakeOwnedService<TianFuModel>();
    pool.tianfuModel->tansuo_jinbi_percent = 20;
    pool.laoquVo = MakeOwnedService<LaoQuVo>();
    pool.laoquVo->addExp = 10;
    const TanSuoRates r = TanSuoRates::Current();
    EXPECT_EQ(r.exp, 0.5f);
    EXPECT_EQ(r.gold, 2.0f);
    EXPECT_EQ(r.talentPercent, 20);
    EXPECT_EQ(r.addExp, 10);
    EXPECT_FALSE(r.doubled);
}

TEST_F(ExplorationModelTest, PacketsCarryIdOperateAndAtMostSixHeroes) {
    TanSuoPacket start;
    start.id = 2;
    // Seven heroes for six places: the packet drops the last and keeps the order of the rest.
    start.heroIndexs = {1, 2, 3, 4, 5, 6, 7};
    const auto data = start.GetData();
    EXPECT_EQ(data["id"], 2);
    EXPECT_EQ(data["operate"], TanSuoPacket::START);
    EXPECT_EQ(data["heroIndexs"], (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    TanSuoPacket end;
    // The list is still sent when ending a run, only empty. The packet above never set operate, so
    // START is the default.
    end.operate = TanSuoPacket::END;
    EXPECT_TRUE(end.GetData()["heroIndexs"].empty());
}

} // namespace
