/*
 * Calls the RedPointTool predicates directly and checks their answers on either side of the values
 * where they flip. Small builder lambdas put one feature's state into the hub reads, the data
 * pool, the static tables and the server clock; a Case pairs such a setup with a predicate and the
 * wanted answer. Run resets the hub reads, the bag and the clock before each case, but table rows,
 * role fields and localStorage entries carry over to the cases after it, so builders and case
 * order have to allow for that.
 */
#include "RedPointFixture.h"

#include <functional>
#include <string>

#include "core/GameMain.h"
#include "hub/bag/PackageModel.h"
#include "core/localStorage.h"
#include "hub/reddot/RedPointTool.h"
#include "pvp/arena/knockout/XueZhanYaZhuPanel.h"
#include "startup/config/StaticItemPool.h"
#include "startup/config/StaticShopPool.h"
#include "startup/config/StaticXinYangShenXiangPool.h"

namespace {

using T = RedPointTool;
constexpr int64_t kDay = 86400000LL;
constexpr int64_t kHour = 3600000LL;
// Friday 2026-12-25 00:00 in UTC+8, in ms since the epoch.
constexpr int64_t kFriday = 1798128000000LL;

// One row of a table: `set` prepares the state, then `predicate` is called without arguments, so
// whatever it reads must already be in place. `name` appears in the failure message.
struct Case {
    const char* name;
    std::function<void(RedPointTest&)> set;
    std::function<bool()> predicate;
    bool want;
};

class RedPointTableTest : public RedPointTest {
protected:
    // The reset comes before `set`, so a builder states just what differs from an empty hub at
    // kFriday. Not reset here: roleVo, rows pushed into the static tables, and localStorage.
    void Run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            HubReads::Get() = HubReads();
            // Without this, item counts from an earlier case would still be in the bag when the
            // next one adds its own.
            pool().packageModel->items.clear();
            hub.guajiLevel = 0;
            hub.zhuanshen = 0;
            // Set ahead of `c.set`, which lets the timed builders move the clock afterwards.
            SetNow(kFriday);
            c.set(*this);
            // EXPECT rather than ASSERT, so one failing row does not hide the rows after it.
            EXPECT_EQ(c.predicate(), c.want) << c.name;
        }
    }
};

TEST_F(RedPointTableTest, FeatureDots) {
    // The Pay object is left at its defaults, so the level decides: 40 gives no dot, 41 does.
    auto pay = [](RedPointTest& t, int p) {
        t.hub.guajiLevel = p;
        t.reads().pay = std::make_shared<HubReads::Pay>();
    };
    // Two limits are tested here: 19 attacks are too few and 20 are enough, but at 20 attacks the
    // dot goes out once rewards reach 15 (14 still lights it).
    auto laoqu = [](RedPointTest& t, int attacks, int rewards) {
        auto v = std::make_shared<HubReads::LaoQu>();
        v->openLaoQuReward = true;
        v->attackTimes = attacks;
        v->rewardTimes = rewards;
        t.reads().laoqu = v;
    };
    // Both cases pass the reward as taken, so the attack count alone separates them: 2 lights the
    // dot, 3 does not. The braces fill Jjc by position, attacks first.
    auto jjc = [](RedPointTest& t, int attacks, bool reward) {
        t.hub.guajiLevel = 100;
        t.reads().jjc = std::make_shared<HubReads::Jjc>(HubReads::Jjc{attacks, reward});
    };
    // `age` is how long ago the event began, measured from the clock Run has set. One millisecond
    // short of 18 full days is still lit; exactly 18 days is not.
    auto active15 = [](RedPointTest& t, int64_t age) {
        auto m = std::make_shared<HubReads::Active15>();
        m->startTime = kFriday - age;
        m->cells.push_back({1, 0, true});
        t.reads().active15 = m;
    };
    // The cell's time lies `age` before now. The limit is strict: 12 h exactly stays dark and 12 h
    // plus 1 ms lights.
    auto tansuo = [](RedPointTest& t, int64_t age) {
        t.hub.guajiLevel = 100;
        auto m = std::make_shared<HubReads::TanSuo>();
        m->cells.push_back({1, kFriday - age});
        t.reads().tansuo = m;
    };
    // The event window reaches one day to each side of now, which leaves the item count to decide:
    // 100 is not enough, 101 is.
    auto jizi = [](RedPointTest& t, int words) {
        auto w = std::make_shared<HubReads::ActiveXueJing>();
        w->jiziStartTime = kFriday - kDay;
        w->jiziEndTime = kFriday + kDay;
        t.reads().activeXueJing = w;
        t.reads().jizi = std::make_shared<HubReads::JiZi>();
        t.AddItem(4500005, words);
    };
    auto lianzhi = [](RedPointTest& t, int pieces) {
        t.hub.guajiLevel = 100;
        auto m = std::make_shared<HubReads::LianZhi>();
        m->cells.push_back({1, 0, false});
        t.reads().lianzhi = m;
        StaticItemVo row;
        row.recordId = 4100001;
        row.subType = 2;
        // Must be pushed before AddItem, which adds a bare row without the subType when it finds
        // none for this id.
        t.tables.staticItemPool->datapool.push_back(row);
        t.AddItem(4100001, pieces);
    };
    // The pushed row is the next level of statue 13 and has no cost, so affordability never blocks
    // the rise. With levels 3 and 3 the row is for level 4 and the dot stays dark, because 13 has
    // caught up with 12; with 3 and 1 it is for level 2 and the dot lights.
    auto statue = [](RedPointTest& t, int level12, int level13) {
        t.hub.zhuanshen = 13;
        auto m = std::make_shared<HubReads::XinYang>();
        m->active = true;
        m->levels = {level12, level13};
        t.reads().xinYang = m;
        StaticXinYangShenXiangVo row;
        row.zhuanSheng = 13;
        row.level = level13 + 1;
        t.tables.staticXinYangShenXiangPool->datapool.push_back(row); // costs nothing
        // Run does not restore this level, so the cases listed after the statue ones also run with
        // a role of level 1.
        t.pool().roleVo.level = 1; // statue 12 cannot rise past the role
    };
    // A field end of 0 lights the dot, while an end one hour ahead keeps it dark. The pet time is
    // the same in both cases.
    auto home = [](RedPointTest& t, int64_t fieldEnd) {
        t.hub.guajiLevel = 1500;
        auto m = std::make_shared<HubReads::JiaYuan>();
        m->ntEndTimes = {fieldEnd};
        m->chongwuTime = 1;
        t.reads().jiaYuan = m;
    };
    // The setups capture the builders above by reference; that works because Run calls them before
    // it returns. Most features come as neighbouring values around one limit, so a shifted
    // comparison fails a row.
    Run({
        {"sign-in at P 40", [&](RedPointTest& t) { pay(t, 40); }, T::QianDao, false},
        {"sign-in at P 41", [&](RedPointTest& t) { pay(t, 41); }, T::QianDao, true},
        {"returning player, 19 attacks", [&](RedPointTest& t) { laoqu(t, 19, 0); }, T::LaoQu, false},
        {"returning player, 20 attacks", [&](RedPointTest& t) { laoqu(t, 20, 14); }, T::LaoQu, true},
        {"returning player, 15 rewards", [&](RedPointTest& t) { laoqu(t, 20, 15); }, T::LaoQu, false},
        {"arena, 2 attacks, reward taken", [&](RedPointTest& t) { jjc(t, 2, true); }, T::JJC, true},
        {"arena, 3 attacks, reward taken", [&](RedPointTest& t) { jjc(t, 3, true); }, T::JJC, false},
        {"15-day event on day 18", [&](RedPointTest& t) { active15(t, 18 * kDay - 1); }, T::Active15, true},
        {"15-day event after 18 days", [&](RedPointTest& t) { active15(t, 18 * kDay); }, T::Active15, false},
        {"exploration at exactly 12 h", [&](RedPointTest& t) { tansuo(t, 12 * kHour); }, T::TanSuo, false},
        {"exploration 1 ms later", [&](RedPointTest& t) { tansuo(t, 12 * kHour + 1); }, T::TanSuo, true},
        {"100 of word 4500005", [&](RedPointTest& t) { jizi(t, 100); }, T::JiZi, false},
        {"101 of word 4500005", [&](RedPointTest& t) { jizi(t, 101); }, T::JiZi, true},
        {"refining, 9 pieces", [&](RedPointTest& t) { lianzhi(t, 9); }, T::LianZhi, false},
        {"refining, 10 pieces", [&](RedPointTest& t) { lianzhi(t, 10); }, T::LianZhi, true},
        {"statue 13 caught up with 12", [&](RedPointTest& t) { statue(t, 3, 3); }, T::XinYangShenXiang, false},
        {"statue 13 below 12", [&](RedPointTest& t) { statue(t, 3, 1); }, T::XinYangShenXiang, true},
        {"home field end 0", [&](RedPointTest& t) { home(t, 0); }, T::JiaYuan, true},
        {"home field growing", [&](RedPointTest& t) { home(t, kFriday + kHour); }, T::JiaYuan, false},
    });
}

TEST_F(RedPointTableTest, TimedDotsOnTheUtc8Clock) {
    const int64_t deadline = kFriday + 15 * kHour;
    // GetTargetTime is wired to the panel's own static function, so the case tests the real
    // schedule and not a fixed time. The dot is lit up to the last millisecond before Friday 15:00
    // and dark from 15:00 on.
    auto blood = [](RedPointTest& t, int64_t now) {
        t.hub.guajiLevel = 500;
        t.reads().xueZhan = std::make_shared<HubReads::XueZhan>();
        t.reads().xueZhan->GetTargetTime = [](int32_t round, int32_t type) { return XueZhanYaZhuPanel::getTargetTime(round, type); };
        t.SetNow(now);
    };
    // The start is always three days before `now`, whatever `day` says, so the day number and the
    // end time can be varied on their own. On day 3 the dot is lit at 20:30 and dark at 21:00; on
    // day 9, at 01:00, it depends on whether `end` is still ahead.
    auto camp = [](RedPointTest& t, int day, int64_t now, int64_t end) {
        t.pool().roleVo.level = 80;
        auto m = std::make_shared<HubReads::ZhenYing>();
        m->startTime = now - 3 * kDay;
        m->endTime = end;
        m->day = day;
        m->baoming = true;
        m->road = 1;
        t.reads().shopData = std::make_shared<HubReads::ShopData>();
        t.reads().shopData->zyShop = {501};
        // Table rows survive Run's reset, so the lookup keeps the four camp cases from adding row
        // 501 four times.
        if (!t.tables.staticShopPool->GetStaticDataVo(501)) {
            StaticShopVo row;
            row.recordId = 501;
            row.maxNum = 1;
            t.tables.staticShopPool->datapool.push_back(row);
        }
        t.reads().zhenYing = m;
        t.SetNow(now);
    };
    auto moni = [](RedPointTest& t, int week) {
        t.reads().moNiZhan = std::make_shared<HubReads::MoNiZhan>();
        t.reads().moNiZhan->week = week;
    };
    // `offset` counts from day1Time, as the start times do. startTimes[0] is 21 days and 20 hours
    // in, which the cases call evening 2; evening 4 is therefore startTimes[2], and evening 5
    // startTimes[3].
    auto finals = [](RedPointTest& t, int64_t offset, bool opened4) {
        t.hub.guajiLevel = 700;
        auto m = std::make_shared<HubReads::WeiMian>();
        m->day1Time = kFriday - 30 * kDay;
        for (int n = 0; n < 6; ++n) m->startTimes[n] = 21 * kDay + n * kDay + 20 * kHour;
        t.reads().weiMian = m;
        t.SetNow(m->day1Time + offset);
        if (opened4) {
            GameMain* g = GameMain::instance;
            // The key carries the evening's number, so having opened evening 4 silences that
            // evening but leaves evening 5 lit. The entry stays in storage after the case.
            localStorage::setItem(g->loginName + std::to_string(g->serverVo.serverId) + "weimianzhan4JueZhan0", "true");
        }
    };
    const int64_t evening2 = 21 * kDay + 20 * kHour, evening4 = evening2 + 2 * kDay;
    // A finalist after the selection, the bets of the bout not open yet; `seen`: the finals line-up
    // editor was opened this season (each case a season of its own).
    auto relineup = [](RedPointTest& t, int32_t season, bool seen) {
        t.pool().roleVo.roleId = "me";
        auto m = std::make_shared<HubReads::WeiMian>();
        m->day1Time = kFriday - 21 * kDay;
        m->index = season;
        m->zhenRongKey = "acct_1_WeiMianZhanZhenRong_" + std::to_string(season);
        // "me" equals the roleId set above, which makes the role one of the two in this bout.
        m->biwuList = {{8, 0, 0, "rival", "me"}};
        m->GetYaZhuTime = [](int32_t, int32_t) { return kFriday + kDay; };
        // Stored entries outlive a case; the season at the end of the key keeps seasons 3 and 4
        // apart.
        if (seen) localStorage::setItem(m->zhenRongKey, "1");
        t.reads().weiMian = m;
    };
    // The window is open and the other fields are fixed, so the wins decide: 11 is dark, 12 is
    // lit.
    auto field = [](RedPointTest& t, int wins) {
        auto m = std::make_shared<HubReads::KuangYe>();
        m->startTime = kFriday - kDay;
        m->endTime = kFriday + kDay;
        m->challengeTime = 3;
        m->rewards = {1, 2, 3};
        m->totalWin12Time = wins;
        t.reads().kuangYe = m;
    };
    // Any time out of a squad counts from outGroupTime 0, the epoch, so squad -1 is long past a
    // wait and lights the dot; squad 7 means membership and keeps it dark.
    auto squad = [](RedPointTest& t, int squadId) {
        t.hub.guajiLevel = 1200;
        auto m = std::make_shared<HubReads::ZuDui>();
        m->squadId = squadId;
        m->outGroupTime = 0;
        t.reads().zuDui = m;
    };
    Run({
        {"blood arena at Friday 14:59:59.999", [&](RedPointTest& t) { blood(t, deadline - 1); }, T::XueZhan, true},
        {"blood arena at Friday 15:00", [&](RedPointTest& t) { blood(t, deadline); }, T::XueZhan, false},
        {"camp war day 3 at 20:30", [&](RedPointTest& t) { camp(t, 3, kFriday + 20 * kHour + 30 * 60000, kFriday + kDay); },
         T::ZhenYingZhan, true},
        {"camp war day 3 at 21:00", [&](RedPointTest& t) { camp(t, 3, kFriday + 21 * kHour, kFriday + kDay); },
         T::ZhenYingZhan, false},
        {"camp war day 9 in the window", [&](RedPointTest& t) { camp(t, 9, kFriday + kHour, kFriday + kDay); },
         T::ZhenYingZhan, true},
        {"camp war day 9 after endTime", [&](RedPointTest& t) { camp(t, 9, kFriday + kHour, kFriday); },
         T::ZhenYingZhan, false},
        {"simulated battle week 1", [&](RedPointTest& t) { moni(t, 1); }, T::MoNiZhan, false},
        {"simulated battle week 2", [&](RedPointTest& t) { moni(t, 2); }, T::MoNiZhan, true},
        {"simulated battle week 5", [&](RedPointTest& t) { moni(t, 5); }, T::MoNiZhan, false},
        {"finals at exactly evening 2's start", [&](RedPointTest& t) { finals(t, evening2, false); },
         T::WeiMianZhanJueZhan, false},
        {"finals 1 ms into evening 2", [&](RedPointTest& t) { finals(t, evening2 + 1, false); }, T::WeiMianZhanJueZhan,
         true},
        {"finals evening 4 once opened", [&](RedPointTest& t) { finals(t, evening4 + 1, true); }, T::WeiMianZhanJueZhan,
         false},
        {"finals evening 5 after opening 4", [&](RedPointTest& t) { finals(t, evening4 + kDay + 1, true); },
         T::WeiMianZhanJueZhan, true},
        {"finals re-line-up not looked at", [&](RedPointTest& t) { relineup(t, 3, false); }, T::WeiMianZhanTiaoZhengCiShu,
         true},
        {"finals re-line-up looked at", [&](RedPointTest& t) { relineup(t, 4, true); }, T::WeiMianZhanTiaoZhengCiShu, false},
        {"battlefield copy, 11 wins", [&](RedPointTest& t) { field(t, 11); }, T::KuangYeZhanChang, false},
        {"battlefield copy, 12 wins", [&](RedPointTest& t) { field(t, 12); }, T::KuangYeZhanChang, true},
        {"battlefield copy, 12 wins, its title owned",
         [&](RedPointTest& t) {
             // The same 12 wins as the lit case before it; the title message that follows is what
             // turns the dot off.
             field(t, 12);
             t.pool().UpdateModels(R"({"pd":1086,"als":[100096],"nowUseId":0})");
         },
         T::KuangYeZhanChang, false},
        {"squad member", [&](RedPointTest& t) { squad(t, 7); }, T::ZuDuiZhanInfo, false},
        {"no squad, left long ago", [&](RedPointTest& t) { squad(t, -1); }, T::ZuDuiZhanInfo, true},
    });
}

} // namespace
