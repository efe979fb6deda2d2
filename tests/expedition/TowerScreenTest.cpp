/*
 * Tests the tower screen, its floor rows and the floor detail against a small table of 30 floors.
 * Tower() delivers the state by message, and the cleared level in it decides which floors are
 * listed: the next floor can be challenged, lower ones are passed, higher ones locked. Single
 * challenges, sweeps and continuous runs all send request 244, while the limit of 300 attacks a
 * day is checked before sending. LastBuff and Attacking are statics shared by the screen and the
 * detail, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include "ExpeditionFixture.h"
#include "campaign/level/FubenModel.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "expedition/tower/WuJinBar.h"
#include "expedition/tower/WuJinInfo.h"
#include "expedition/tower/WuJinPanel.h"
#include "expedition/tower/WuJingModel.h"
#include "herocraft/rebirth/ZhuanShenModel.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticWuJinPool.h"
#include "startup/config/StaticZhuanShenPool.h"
#include "ui/rewards/DropItem.h"
#include "ui/lists/EndlessScrollView.h"

namespace {

using nlohmann::json;
constexpr const char* kPanel = "UIRoot/Center/WuJinPanel/";

class TowerScreenTest : public ExpeditionTest {
protected:
    TowerScreenTest() {
        DataPool& pool = *game().dataPool;
        pool.wuJingModel = pool.factories.wuJingModel();
        pool.fubenModel = MakeOwnedService<FubenModel>();
        pool.zhuanShenModel = MakeOwnedService<ZhuanShenModel>();
        // The tables are filled by hand. Each floor gets three drops, divided by #, and two
        // enemies, which the detail test relies on when it looks for the first unused cell.
        tables.staticWuJinPool = std::make_unique<StaticWuJinPool>();
        for (int f = 1; f <= 30; ++f) {
            StaticWuJinVo& r = tables.staticWuJinPool->datapool.emplace_back();
            r.level = f;
            r.firstDrop = "26|0|100#14|0|1000#5|1001|2";
            r.enemys.resize(2);
            r.enemys[0].enemyHeroId = 20001;
            r.enemys[1].enemyHeroId = 20002;
        }
        tables.staticZhuanShenPool = std::make_unique<StaticZhuanShenPool>();
        StaticZhuanShenVo& z = tables.staticZhuanShenPool->datapool.emplace_back();
        z.id = 1;
        // The sole rebirth row is id 1 with a continuous count of 50, so a second or third rebirth
        // has no row.
        z.lianxuNum = 50;
        // Statics outlive the panel and the fixture. Without this reset an attack begun in one
        // test would block the button in the next.
        WuJinPanel::LastBuff = 0;
        WuJinPanel::Attacking = false;
    }
    void Tower(int level, int sweeps, int attackTime, int buff = 15) {
        Receive(json{{"pd", WuJingModel::kPd},       {"level", level},         {"times", 0},        {"buyTimes", 0},
                     {"saodangTime", sweeps}, {"attackTime", attackTime}, {"jianBuff", buff}});
    }
    WuJinPanel* OpenTower() { return Open<WuJinPanel>(PANEL_ID::WuJinPanel); }
    EndlessScrollView& list(WuJinPanel& p) { return *p.scroller.Get(); }
    // The rows travel as std::any, so the cast has to name the stored type exactly, const
    // included; another type would throw.
    std::vector<int> Floors(WuJinPanel& p) {
        std::vector<int> out;
        for (const auto& vo : list(p).datas) out.push_back(std::any_cast<const StaticWuJinVo*>(vo->data)->level);
        return out;
    }
    // Searches by floor because a row's place depends on the level. Null means the floor is not
    // listed or has no live bar at the moment.
    WuJinBar* Bar(WuJinPanel& p, int floor) {
        for (size_t i = 0; i < list(p).datas.size(); ++i)
            if (auto* bar = dynamic_cast<WuJinBar*>(list(p).GetBar(int(i))); bar && bar->row && bar->row->level == floor) return bar;
        return nullptr;
    }
    // Looks at the object's own flag alone, so a hidden parent makes no difference. An empty
    // reference counts as hidden.
    static bool Shown(const plat::Ref<plat::GameObject>& g) { return g.Get() && g->activeSelf(); }
    int TiaoZhan() { return game().dataPool->uiData->wujinTiaoZhan10; }
    const std::string kLimit1 = "小肝怡情，大肝伤身，今日相同关卡挑战次数已用完";
    const std::string kLimit2 = "次日0点重置300次相同关卡挑战次数。";
};

TEST_F(TowerScreenTest, LevelZeroListsFourFloorsShiftedAndNoSweep) {
    // Three sweeps are left but no floor is cleared, so the sweep stays disabled. The short list
    // of four floors is shifted by 100.
    Tower(0, 3, 0);
    WuJinPanel* p = OpenTower();
    ASSERT_TRUE(p);
    EXPECT_EQ(Floors(*p), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list(*p).panel->clipOffset().y, 100.0f);
    EXPECT_EQ(Text(std::string(kPanel) + "txtSaoDang"), "可扫荡至0关");
    EXPECT_FALSE(p->btnSaoDang->GetComponent<plat::BoxCollider>()->enabled()) << "nothing cleared to sweep";
    EXPECT_FALSE(Shown(p->saodangPt));
    WuJinBar* one = Bar(*p, 1);
    ASSERT_TRUE(one);
    EXPECT_TRUE(Shown(one->btnTiaoZhan));
}

TEST_F(TowerScreenTest, LevelTwentyFiveListsTwentyToTwentyNineAroundTheChallenge) {
    Tower(25, 2, 0);
    WuJinPanel* p = OpenTower();
    ASSERT_TRUE(p);
    // The list runs from five floors below the level to four above it. For level 0 the same span
    // is cut off at floor 1 and leaves 1 to 4.
    EXPECT_EQ(Floors(*p), (std::vector<int>{20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
    for (const auto& vo : list(*p).datas) {
        const int f = std::any_cast<const StaticWuJinVo*>(vo->data)->level;
        // Rows alternate sides by floor number: odd floors use the right-hand bar and even ones
        // the left.
        EXPECT_EQ(vo->path, f % 2 ? WuJinPanel::kBarRight : WuJinPanel::kBarLeft) << f;
    }
    EXPECT_EQ(Text(std::string(kPanel) + "txtSaoDang"), "可扫荡至25关");
    EXPECT_TRUE(Shown(p->saodangPt));
    // The list opens at its end, so the rows around the challenge are live.
    for (int f : {25, 26, 27}) {
        WuJinBar* bar = Bar(*p, f);
        ASSERT_TRUE(bar) << f;
        EXPECT_EQ(Shown(bar->btnTiaoZhan), f == 26) << f;
        EXPECT_EQ(Shown(bar->imgPass), f <= 25) << f;
        EXPECT_EQ(Shown(bar->imgLock), f >= 27) << f;
        EXPECT_EQ(bar->imgDeco1->spriteName(), f <= 25 ? "wujin (10)" : "wujin (9)");
    }
}

TEST_F(TowerScreenTest, ARowChallengeSendsAndKeepsTheBuffUnlessTheDayIsUsedUp) {
    // With 299 attacks made, one is left. The challenge goes out and LastBuff keeps the 15 in
    // force at that moment.
    Tower(25, 2, 299);
    WuJinPanel* p = OpenTower();
    ASSERT_TRUE(p);
    WuJinBar* bar = Bar(*p, 26);
    ASSERT_TRUE(bar);
    bar->BtnClick(bar->btnTiaoZhan.Get());
    ASSERT_EQ(Sent(244).size(), 1u);
    EXPECT_EQ(Sent(244)[0]["operate"], 2);
    EXPECT_EQ(WuJinPanel::LastBuff, 15);

    Tower(25, 2, 300, 20);
    // The bar is looked up again because the message may have rebuilt the rows.
    bar = Bar(*p, 26);
    ASSERT_TRUE(bar);
    bar->BtnClick(bar->btnTiaoZhan.Get());
    EXPECT_EQ(Sent(244).size(), 1u);
    ASSERT_GE(ui->tips.size(), 2u);
    EXPECT_EQ(ui->tips[ui->tips.size() - 2], kLimit1);
    EXPECT_EQ(ui->tips.back(), kLimit2);
    // The new message brought a buff of 20, but the refused press must not store it.
    EXPECT_EQ(WuJinPanel::LastBuff, 15);
}

TEST_F(TowerScreenTest, SweepNeedsASweepLeftAndAConfirm) {
    Tower(25, 0, 0);
    WuJinPanel* p = OpenTower();
    ASSERT_TRUE(p);
    p->BtnClick(p->btnSaoDang.Get());
    EXPECT_EQ(LastTip(), "剩余扫荡次数不足");
    EXPECT_TRUE(ui->confirms.empty());
    // The open panel picks up the new count without being opened again. The request now waits for
    // the confirmation.
    Tower(25, 2, 0);
    p->BtnClick(p->btnSaoDang.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms.back().text, "是否开始扫荡？");
    EXPECT_TRUE(Sent(244).empty());
    ui->PressOK();
    ASSERT_EQ(Sent(244).size(), 1u);
    EXPECT_EQ(Sent(244)[0]["operate"], 3);
    EXPECT_FALSE(p->ifScroll) << "the list keeps its place on the answer";
}

TEST_F(TowerScreenTest, ContinuousCount) {
    StaticZhuanShenVo row;
    row.lianxuNum = 50;
    struct Case {
        int attackTime, stage, rebirth;
        const StaticZhuanShenVo* row;
        int n;
    };
    // Without a rebirth the count is 10 up to stage 1000, 20 from 1001 and 30 at 2001, cut to what
    // is left of 300: at 295 attacks and stage 1500, 20 becomes 5. A rebirth takes the count from
    // its row uncut, so 280 attacks still give 50. A missing row gives -1 and a log entry.
    for (const Case& c : {Case{0, 1000, 0, nullptr, 10}, {0, 1001, 0, nullptr, 20}, {0, 2001, 0, nullptr, 30},
                          {295, 1500, 0, nullptr, 5}, {280, 50, 1, &row, 50}, {0, 50, 2, nullptr, -1}})
        EXPECT_EQ(WuJinPanel::LianXuCount(c.attackTime, c.stage, c.rebirth, c.row), c.n)
            << c.attackTime << " at " << c.stage << " reborn " << c.rebirth;
    EXPECT_TRUE(log.Contains("no rebirth row 2"));
}

TEST_F(TowerScreenTest, ContinuousRunSendsOnEachGoAndStopsOnCancel) {
    game().dataPool->fubenModel->guajiLevel = 1500;
    Tower(25, 2, 295);
    WuJinPanel* p = OpenTower();
    ASSERT_TRUE(p);
    p->BtnClick(p->btnLianXuTiaoZhan.Get());
    EXPECT_EQ(TiaoZhan(), 5);
    EXPECT_EQ(Sent(244).size(), 1u) << "the first attack goes at once";
    EXPECT_FALSE(Shown(p->btnLianXuTiaoZhan));
    EXPECT_EQ(LastTip(), "开始连续挑战");
    // Stands for the signal to go on after a battle. While the run lasts, this event sends the
    // next attack.
    EventCenter::instance->CallEvent(GameEventTypeDefine::WuJinLianXu, true);
    EXPECT_EQ(Sent(244).size(), 2u);
    p->BtnClick(p->btnLianXuTiaoZhanCancel.Get());
    EXPECT_EQ(TiaoZhan(), 0);
    EXPECT_TRUE(Shown(p->btnLianXuTiaoZhan));
    EXPECT_EQ(LastTip(), "结束连续挑战");
    EXPECT_EQ(Sent(244).size(), 2u);

    // Nothing is left of the 300, so the press gives the daily limit tip and starts no run.
    Tower(25, 2, 300);
    p->BtnClick(p->btnLianXuTiaoZhan.Get());
    EXPECT_EQ(LastTip(), kLimit2);
    EXPECT_EQ(TiaoZhan(), 0);
    EXPECT_EQ(Sent(244).size(), 2u);
}

TEST_F(TowerScreenTest, RebornRunTakesItsRowAndAMissingRowStartsNothing) {
    game().dataPool->zhuanShenModel->zhuanshen = 1;
    Tower(25, 2, 280);
    WuJinPanel* p = OpenTower();
    ASSERT_TRUE(p);
    p->BtnClick(p->btnLianXuTiaoZhan.Get());
    EXPECT_EQ(TiaoZhan(), 50);
    // Ends the first run by hand, so that a count of 0 after the next press shows that no new run
    // has begun.
    game().dataPool->uiData->wujinTiaoZhan10 = 0;
    game().dataPool->zhuanShenModel->zhuanshen = 3;
    p->BtnClick(p->btnLianXuTiaoZhan.Get());
    EXPECT_EQ(TiaoZhan(), 0);
    EXPECT_EQ(Sent(244).size(), 1u);
}

TEST_F(TowerScreenTest, DetailShowsBonusedDropsAndIgnoresASecondPress) {
    // The third argument is a percentage for type 26 and the fourth one for type 14; type 5 gets
    // neither and stays at 7. The product is cut to a whole number, so 100 at 115 percent depends
    // on the precision used.
    EXPECT_EQ(WuJinInfo::DropCount(26, 100, 15, 0), 115) << "single precision: double gives 114";
    EXPECT_EQ(WuJinInfo::DropCount(14, 1000, 0, 10), 1100);
    EXPECT_EQ(WuJinInfo::DropCount(5, 7, 50, 50), 7);

    Tower(25, 2, 0);
    auto* info = Open<WuJinInfo>(PANEL_ID::WuJinInfoPanel);
    ASSERT_TRUE(info);
    // Floor 26 is the next one after level 25, so the detail offers the challenge. Floor 20, shown
    // at the end, is already passed and hides the button.
    info->Create(tables.staticWuJinPool->GetStaticDataVo(26));
    EXPECT_EQ(Text("UIRoot/Center/WuJinInfoPanel/Window/Title/txtLevel"), "26");
    ASSERT_EQ(info->drops.size(), size_t(WuJinInfo::kDrops));
    EXPECT_TRUE(info->drops[2]->gameObject()->activeSelf());
    // The detail has a fixed number of cells. The floor fills three drops and two enemies, and the
    // cells after them must be switched off.
    EXPECT_FALSE(info->drops[3]->gameObject()->activeSelf());
    EXPECT_TRUE(info->enemys[1]->gameObject()->activeSelf());
    EXPECT_FALSE(info->enemys[2]->gameObject()->activeSelf());
    EXPECT_TRUE(info->btnTiaoZhan->activeSelf());

    info->BtnClick(nullptr);
    info->BtnClick(nullptr);
    EXPECT_EQ(Sent(244).size(), 1u) << "the second press waits for the battle viewer";
    // The tower screen is not open in this test, so nothing clears the flag and the update alone
    // does not free the button.
    EventCenter::instance->CallEvent(GameEventTypeDefine::Update_WUJING, {});
    EXPECT_TRUE(WuJinPanel::Attacking) << "only the tower screen clears it";
    info->Create(tables.staticWuJinPool->GetStaticDataVo(20));
    EXPECT_FALSE(info->btnTiaoZhan->activeSelf());
}

} // namespace
