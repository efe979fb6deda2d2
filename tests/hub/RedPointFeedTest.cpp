#include "RedPointFixture.h"

#include <nlohmann/json.hpp>

#include <any>

#include "campaign/boss/BossHuoDongModel.h"
#include "campaign/boss/BossModel.h"
#include "campaign/boss/ShuangMianBossHuoDongModel.h"
#include "campaign/dungeon/FubenHuoDongModel.h"
#include "campaign/dungeon/FubenTeShuModel.h"
#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "core/OwnedService.h"
#include "hero/skill/SkillZhuanJingModel.h"
#include "hub/reddot/RedPointManager.h"
#include "hub/reddot/RedPointTool.h"
#include "startup/config/StaticZhuanSheng6Pool.h"

// The dots of the daily challenges read the campaign's dungeon and boss models as they stand
// when their messages arrive: the hub's own listeners see the model the route has just filled.
namespace {

using nlohmann::json;

class RedPointFeedTest : public RedPointTest {
protected:
    RedPointFeedTest() {
        pool().hooks.guajiLevel = [this] { return hub.guajiLevel; };
        pool().hooks.zhuanshen = [this] { return hub.zhuanshen; };
        pool().fubenHuoDongModel = MakeOwnedService<FubenHuoDongModel>();
        pool().fubenTeShuModel = MakeOwnedService<FubenTeShuModel>();
        pool().bossModel = MakeOwnedService<BossModel>();
        pool().bossHuoDongModel = MakeOwnedService<BossHuoDongModel>();
        pool().shuangMianBossHuoDongModel = MakeOwnedService<ShuangMianBossHuoDongModel>();
        SetNow(kNow);
    }
    static constexpr int64_t kNow = 1'800'000'000'000;
    RedPointManager& Hub() { return *RedPointManager::Instance(); }
    void Raise(int pd) { EventCenter::instance->CallEvent(pd, std::any()); }
    static json Me(int left, int made, bool reward) {
        return {{"canAttackTime", left}, {"buyTimes", 0},     {"todayReward", reward}, {"totalDamage", 0},
                {"todayDamage", 0},      {"todayAttackTimes", made}, {"nowBossDamage", 0}, {"heroIds", json::array()},
                {"damages", json::array()}, {"recovers", json::array()}, {"nowBossDamage2", 0}};
    }
    // The daily dungeons on weekday code 4 (the bond dungeon open, cleared to 1) with `left`
    // attempts left in it; every other type keeps 3.
    static json Daily(int left) {
        json m = {{"week", 4}};
        for (const char* t : {"jinbi", "exp", "jiban", "zuanshi", "yaocai", "xuejingshi"}) {
            m[std::string(t) + "Level"] = std::string(t) == "jiban" ? 1 : 0;
            m[std::string(t) + "Times"] = std::string(t) == "jiban" ? left : 3;
            m["buy" + std::string(t) + "Times"] = 0;
        }
        return m;
    }
};

TEST_F(RedPointFeedTest, DailyDungeonDotFollowsTheAttemptsLeftInTodaysDungeon) {
    hub.guajiLevel = 71;
    Hub().Init();
    EXPECT_FALSE(Hub().blFuBen) << "no dungeon message yet";
    pool().fubenHuoDongModel->Update(Daily(3));
    Raise(FubenHuoDongModel::kPd);
    EXPECT_TRUE(Hub().blFuBen);
    pool().fubenHuoDongModel->Update(Daily(0));
    Raise(FubenHuoDongModel::kPd);
    EXPECT_FALSE(Hub().blFuBen) << "today's attempts are spent; the closed types' attempts do not count";
    hub.guajiLevel = 41;
    pool().fubenHuoDongModel->Update(Daily(3));
    Raise(FubenHuoDongModel::kPd);
    EXPECT_FALSE(Hub().blFuBen) << "below the dungeons' gate";
}

// The special dungeons count a type only once the campaign has passed its level, and the
// progress arrives on its own message: the dot follows it without a new dungeon message.
TEST_F(RedPointFeedTest, SpecialDungeonDotFollowsTheProgressMessageToo) {
    hub.guajiLevel = 71;
    Hub().Init();
    pool().fubenTeShuModel->Update(json{{"jgLevel", 1}, {"jgTimes", 3}, {"buyjgTimes", 0}, {"wlLevel", 0}, {"wlTimes", 3},
                                        {"buywlTimes", 0}, {"sqLevel", 0}, {"sqTimes", 3}, {"buysqTimes", 0}});
    Raise(FubenTeShuModel::kPd);
    EXPECT_FALSE(Hub().blTeShuFuBen);
    hub.guajiLevel = 81;
    Raise(Opcodes::RESPONSE_FUBEN);
    EXPECT_TRUE(Hub().blTeShuFuBen);
}

TEST_F(RedPointFeedTest, BossDotsFollowTheChallengesLeft) {
    hub.guajiLevel = 200;
    Hub().Init();
    struct Case {
        const char* name;
        int bossPd, mePd;
        json boss;
        bool RedPointManager::*flag;
    };
    const json open = {{"startTime", kNow - 1000}, {"endTime", kNow + 1000}, {"nowHp", 5}, {"initHp", 10}, {"day", 1}};
    const Case cases[] = {
        {"world boss", BossModel::kBossPd, BossModel::kMePd, {{"bossAttackTime", 0}, {"level", 1}, {"nowHp", 5}},
         &RedPointManager::blBoss},
        {"boss event", BossHuoDongModel::kBossPd, BossHuoDongModel::kMePd, open, &RedPointManager::blHuoDongBoss},
        {"two-faced boss", ShuangMianBossHuoDongModel::kBossPd, ShuangMianBossHuoDongModel::kMePd, open,
         &RedPointManager::blShuangMianHuoDongBoss},
    };
    auto push = [&](const Case& c, const json& me) {
        DataPool& p = pool();
        if (c.bossPd == BossModel::kBossPd) {
            p.bossModel->UpdateBossData(c.boss);
            p.bossModel->UpdateMeData(me);
        } else if (c.bossPd == BossHuoDongModel::kBossPd) {
            p.bossHuoDongModel->UpdateBossData(c.boss);
            p.bossHuoDongModel->UpdateMeData(me);
        } else {
            p.shuangMianBossHuoDongModel->UpdateBossData(c.boss);
            p.shuangMianBossHuoDongModel->UpdateMeData(me);
        }
        Raise(c.bossPd);
        Raise(c.mePd);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Hub().*c.flag);
        push(c, Me(3, 0, false));
        EXPECT_TRUE(Hub().*c.flag) << "three challenges left";
        push(c, Me(0, 3, false));
        EXPECT_TRUE(Hub().*c.flag) << "none left, but the day's box waits";
        push(c, Me(0, 3, true));
        EXPECT_FALSE(Hub().*c.flag) << "none left and the box taken";
    }
    // An event outside its window never lights, challenges or not.
    pool().bossHuoDongModel->UpdateBossData(json{{"startTime", kNow + 1}, {"endTime", kNow + 1000}, {"nowHp", 5}, {"initHp", 10}});
    pool().bossHuoDongModel->UpdateMeData(Me(3, 0, false));
    Raise(BossHuoDongModel::kMePd);
    EXPECT_FALSE(Hub().blHuoDongBoss);
}

// The specialisation dot: after six rebirths, for a hero with a specialisation row, when no
// task set runs (one may be started) and the hero is not yet specialised.
TEST_F(RedPointFeedTest, SpecialisationReadsTheSkillModel) {
    hub.zhuanshen = 6;
    StaticZhuanSheng6Vo row;
    row.heroTempelateId = 900;
    tables.staticZhuanSheng6Pool->datapool.push_back(row);
    HeroVo& hero = AddHero(5, 900);
    lineUps.places = {5, 0, 0, 0, 0, 0};
    pool().skillZhuanJingModel = MakeOwnedService<SkillZhuanJingModel>();
    Hub().Init();
    EXPECT_TRUE(Hub().blHeroZhuanSheng6);
    pool().skillZhuanJingModel->Update(json{{"heroId", -1}, {"tasks", json::array()}, {"heroIds", {900}}});
    Raise(SkillZhuanJingModel::kPd);
    EXPECT_FALSE(Hub().blHeroZhuanSheng6) << "already specialised";
    EXPECT_FALSE(RedPointTool::SkillZhuanJing(hero));
}

} // namespace
