/*
 * Opens the boss screens, feeds them server messages and checks labels, bars, requests and tips. A
 * typical test opens a panel, receives the boss state and then the player's own record, sets the
 * clock and runs a frame. Requests are read back with Sent by opcode, and rank queries are
 * collected in ranks as pairs. The clock is moved by hand, so countdowns can be compared to the
 * exact second. Two further tests check geometry and draw order rather than text.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "DailyFixture.h"
#include "campaign/boss/BossBattlePanel.h"
#include "campaign/boss/BossHuoDongModel.h"
#include "campaign/boss/BossHuoDongPanel.h"
#include "campaign/boss/BossModel.h"
#include "campaign/boss/BossRankingBar.h"
#include "campaign/boss/BossRankingPanel.h"
#include "campaign/boss/BoxInfoPanel.h"
#include "campaign/boss/ShuangMianBossHuoDongModel.h"
#include "campaign/boss/ShuangMianBossPanel.h"
#include "campaign/boss/ShuangMianBossRankingPanel.h"
#include "campaign/dungeon/DailyHooks.h"
#include "core/Opcodes.h"
#include "core/localStorage.h"
#include "platform/render/DrawOrder.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/Widget.h"

namespace {

// Milliseconds. Start, end and cooldown times below are offsets from this instant.
constexpr int64_t kT0 = 1800000000000LL;

// Adds the heroes and boss rows that the tests rely on. The world boss has a single row, at level
// 350 with 1000 hp, and the hp percentages expected below follow from that figure.
class BossPanelTest : public DailyTest {
protected:
    BossPanelTest() {
        Now(kT0);
        AddHero(81000042, "巨像");
        AddHero(81000052, "魔王");
        AddHero(81000056, "法免");
        AddHero(81000055, "物免");
        AddBoss(false, 81000042, 350, 1000);
        AddBoss(true, 81000052, 1, 0);
        AddBoss(true, 81000056, 1, 0);
        AddBoss(true, 81000055, 1, 0);
    }
    // Builds the player's record for one boss: pd selects the screen it belongs to, can is the
    // number of challenges left and attacks the number made today. The tests keep to three a day,
    // as in Me(1023, 2, 1), which shows as 2/3.
    nlohmann::json Me(int pd, int can, int attacks, bool reward = false) {
        nlohmann::json m = {{"pd", pd},           {"canAttackTime", can},   {"buyTimes", 0},
                            {"todayReward", reward}, {"totalDamage", 0},       {"todayDamage", 0},
                            {"todayAttackTimes", attacks}, {"nowBossDamage", 0}, {"heroIds", nlohmann::json::array()},
                            {"damages", nlohmann::json::array()}, {"recovers", nlohmann::json::array()}};
        // The two-faced boss's record carries a second damage figure; the other records go without
        // it.
        if (pd == 1130) m["nowBossDamage2"] = 0;
        return m;
    }
    // Looks at the object's own flag, so one under a hidden parent still counts as shown. Null
    // counts as hidden.
    bool Shown(plat::GameObject* go) { return go && go->activeSelf(); }
    // The shown widgets of the window whose rectangles cross the countdown's, bar the backdrops.
    static std::vector<std::string> OverCountdown(plat::GameObject* window, const plat::Widget& countdown) {
        const plat::Rect t = countdown.WorldRect();
        std::vector<std::string> out;
        for (const plat::Widget* w : window->GetComponentsInChildren<plat::Widget>(false)) {
            const std::string& name = w->gameObject()->name();
            // The countdown would cross itself, and the backdrops and the window lie under
            // everything, so they are no finding.
            if (w == &countdown || name == "Bg" || name == "stage" || w->gameObject() == window) continue;
            const plat::Rect r = w->WorldRect();
            // Strict comparisons: rectangles that merely touch along an edge do not cross.
            if (r.x < t.xMax() && t.x < r.xMax() && r.y < t.yMax() && t.y < r.yMax()) out.push_back(name);
        }
        return out;
    }
};

} // namespace

TEST_F(BossPanelTest, WorldBossShowsLevelHpCooldownAndRefreshes) {
    auto* p = Open<BossBattlePanel>(PANEL_ID::BossBattlePanel);
    ASSERT_TRUE(p);
    ASSERT_EQ(Sent(10).size(), 1u);
    // Operations on opcode 10 in these tests: 1 on opening, 2 for the timed refresh, 3 for a
    // challenge and 4 for claiming the box.
    EXPECT_EQ(Sent(10)[0]["operate"], 1);
    Now(kT0);
    // No row exists for level 351, and the screen is expected to show the level 350 one. Its 1000
    // hp make 999 left 99.9 percent, which is cut to 99% and not rounded up to 100%.
    Receive({{"pd", BossModel::kBossPd}, {"bossAttackTime", kT0 + 545000}, {"level", 351}, {"nowHp", 999}});
    Receive(Me(1023, 3, 0));
    EXPECT_EQ(p->txtName->text(), "巨像Lv.350");
    EXPECT_EQ(p->txtPercent->text(), "99%");
    EXPECT_EQ(p->txtChallengeTime->text(), "3/3");
    EXPECT_EQ(p->attackTime->text(), "挑战(3/3)");
    // Set again right before the frame so that exactly 545,000 ms remain: 545 seconds are 9
    // minutes 5 seconds, and the mask is filled to 545/600 of a ten-minute cooldown.
    Now(kT0);
    Frame(0);
    EXPECT_EQ(p->txtTime->text(), "09:05");
    EXPECT_FLOAT_EQ(p->imgMask->fillAmount(), 545000.f / 600000.f);
    // Three challenges are left, but the cooldown still runs, so the click ends in a tip.
    Click(p->btnAttack.Get());
    EXPECT_EQ(ui->tips, (std::vector<std::string>{"当前时间不可挑战"}));

    // Refresh after 30,001 ms, not 30,000.
    session().ClearRequests();
    // Measured from the panel's own stamp rather than from kT0, so the limit is tested to the
    // millisecond.
    const int64_t built = p->lastUpdate;
    Now(built + 30000);
    Frame(0);
    EXPECT_TRUE(Sent(10).empty());
    Now(built + 30001);
    Frame(0);
    ASSERT_EQ(Sent(10).size(), 1u);
    EXPECT_EQ(Sent(10)[0]["operate"], 2);

    // Cooldown over: the challenge goes out and the button waits for the next redraw.
    session().ClearRequests();
    // One millisecond in the past is enough to end the cooldown and hide its timer.
    Receive({{"pd", BossModel::kBossPd}, {"bossAttackTime", kT0 - 1}, {"level", 350}, {"nowHp", 999}});
    EXPECT_FALSE(Shown(p->txtTime->gameObject()));
    Click(p->btnAttack.Get());
    ASSERT_EQ(Sent(10).size(), 1u);
    EXPECT_EQ(Sent(10)[0]["operate"], 3);
    Receive(Me(1023, 2, 1));
    EXPECT_EQ(p->txtChallengeTime->text(), "2/3");
}

TEST_F(BossPanelTest, WorldBossBoxPreviewsDoubledAndClaimsAfterThreeChallenges) {
    auto* p = Open<BossBattlePanel>(PANEL_ID::BossBattlePanel);
    ASSERT_TRUE(p);
    Receive({{"pd", BossModel::kBossPd}, {"bossAttackTime", 0}, {"level", 350}, {"nowHp", 10}});
    Receive(Me(1023, 2, 1));
    // Set after the messages have come in and before the click that opens the preview.
    DailyHooks::hooks.doubleSystem = [](int sys) { return sys == 8; };
    Click(p->btnBox.Get());
    plat::GameObject* box = ui->GetPanelById(PANEL_ID::BoxInfoPanel);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetComponent<BoxInfoPanel>()->dropStr, "1|0|10000#5|101|4#");

    session().ClearRequests();
    // With three challenges made the box turns claimable: the plain picture gives way to the
    // effect, and the same button now sends the claim instead of opening the preview.
    Receive(Me(1023, 0, 3));
    EXPECT_FALSE(Shown(p->imgBox->gameObject()));
    EXPECT_TRUE(Shown(p->eftTrans.Get()));
    Click(p->btnBox.Get());
    ASSERT_EQ(Sent(10).size(), 1u);
    EXPECT_EQ(Sent(10)[0]["operate"], 4);
    EXPECT_FALSE(Shown(p->groupAnim.Get()));
    // The reward flag marks the box as claimed: its picture loses its red part, and a click ends
    // in a tip.
    Receive(Me(1023, 0, 3, true));
    EXPECT_EQ(p->imgBox->color().r, 0.f);
    Click(p->btnBox.Get());
    EXPECT_EQ(ui->tips, (std::vector<std::string>{"今日已领取"}));
}

TEST_F(BossPanelTest, AMissingBossRowShowsAnEmptyBar) {
    auto* p = Open<BossBattlePanel>(PANEL_ID::BossBattlePanel);
    ASSERT_TRUE(p);
    // Level 7 has no row, so there is neither a name nor a full hp to divide by: the level stands
    // alone and the bar stays empty.
    Receive({{"pd", BossModel::kBossPd}, {"bossAttackTime", 0}, {"level", 7}, {"nowHp", 10}});
    EXPECT_EQ(p->txtName->text(), "Lv.7");
    EXPECT_EQ(p->txtPercent->text(), "0%");
    EXPECT_FLOAT_EQ(p->bossHpBar->fillAmount(), 0.f);
    // The row is looked up again when the level changes.
    Receive({{"pd", BossModel::kBossPd}, {"bossAttackTime", 0}, {"level", 350}, {"nowHp", 250}});
    EXPECT_EQ(p->txtName->text(), "巨像Lv.350");
    // 250 of the row's 1000 hp.
    EXPECT_EQ(p->txtPercent->text(), "25%");
}

TEST_F(BossPanelTest, BossEventCountsDownClosesAndRefusesADefeatedBoss) {
    auto* p = Open<BossHuoDongPanel>(PANEL_ID::BossHuoDongPanel);
    ASSERT_TRUE(p);
    EXPECT_EQ(Sent(260).size(), 1u);
    EXPECT_EQ(ranks, (std::vector<std::pair<int, int>>{{6, 1}}));
    // 86,400 + 7,200 + 180 + 4 = 93,784 seconds, chosen so that days, hours, minutes and seconds
    // each show a different number.
    const int64_t left = (86400 + 2 * 3600 + 3 * 60 + 4) * 1000LL;
    // This message brings its own full hp in initHp. With nowHp at 0 the boss is beaten, and the
    // challenge is refused although two are left.
    Receive({{"pd", BossHuoDongModel::kBossPd}, {"startTime", kT0 - 1}, {"endTime", kT0 + left}, {"nowHp", 0}, {"initHp", 10000}});
    Receive(Me(1090, 2, 1));
    EXPECT_EQ(p->txtName->text(), "魔王");
    EXPECT_EQ(p->txtPercent->text(), "0%");
    EXPECT_EQ(p->txtChallengeTime->text(), "2/3");
    Now(kT0);
    Frame(0);
    EXPECT_EQ(p->txtTime->text(), "1日02时03分04秒");
    session().ClearRequests();
    Click(p->btnAttack.Get());
    EXPECT_EQ(ui->tips, (std::vector<std::string>{"Boss已击败！"}));
    EXPECT_TRUE(Sent(260).empty());

    // The received message carries just its opcode; the content comes from this hook: rank type,
    // own rank and rows. An own rank of 0 reads as not ranked.
    DailyHooks::hooks.rankAnswer = [] { return DailyRankAnswer{6, 0, {}}; };
    Receive({{"pd", Opcodes::RESPONSE_RANK}});
    EXPECT_EQ(p->txtRank->text(), "未上榜");

    // The end time itself already counts as over. One frame notices it and the next completes the
    // removal of the panel.
    Now(kT0 + left);
    Frame(0);
    Frame(1);
    EXPECT_EQ(ui->GetPanelById(PANEL_ID::BossHuoDongPanel), nullptr);
}

TEST_F(BossPanelTest, BossRankingKeepsItsChoiceAndShowsTheLevelBand) {
    struct Band {
        int level;
        const char* text;
    } bands[] = {{57, "50-59"}, {9, "1-10"}};
    for (const Band& b : bands) {
        game().dataPool->roleVo.level = b.level;
        auto* r = Open<BossRankingPanel>(PANEL_ID::BossRankingPanel);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->txtLevel0->text(), b.text);
        ui->Destroy(PANEL_ID::BossRankingPanel);
        // Lets the destroyed panel go before the next one is opened under the same id.
        Frame(1);
    }
    ranks.clear();
    auto* r = Open<BossRankingPanel>(PANEL_ID::BossRankingPanel);
    ASSERT_TRUE(r);
    // The first number is the rank type and the second the chosen list: 2 at first, 1 for the
    // world list. The choice is stored, so a newly opened panel starts with it.
    EXPECT_EQ(ranks.back(), (std::pair<int, int>{6, 2}));
    Click(r->btnWorldOn.Get());
    EXPECT_EQ(localStorage::getItem("worldRank7"), "1");
    EXPECT_EQ(ranks.back(), (std::pair<int, int>{6, 1}));
    ui->Destroy(PANEL_ID::BossRankingPanel);
    Frame(1);
    r = Open<BossRankingPanel>(PANEL_ID::BossRankingPanel);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->worldRank, 1);
    EXPECT_TRUE(Shown(r->btnWorldOff.Get()));

    // Rows show names as typed.
    DailyHooks::hooks.rankAnswer = [] { return DailyRankAnswer{6, 3, {{1, "[FF0000]红", 50, 9000}}}; };
    Receive({{"pd", Opcodes::RESPONSE_RANK}});
    ASSERT_EQ(r->barScroller->datas.size(), 1u);
    // The data is there as soon as the answer is received; the row object is fetched after a
    // frame.
    Frame();
    auto* row = Row<BossRankingBar>(r->barScroller.Get(), 0);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->txtName->supportEncoding());
    EXPECT_EQ(row->txtName->text(), "[FF0000]红");
    EXPECT_TRUE(Shown(r->rankingMe->gameObject()));
    EXPECT_EQ(r->rankingMe->txtRank->text(), "3");
}

TEST_F(BossPanelTest, TwoFacedBossFollowsItsPhase) {
    struct Case {
        int day;
        const char* name;
        int rank;
        int64_t days;
        const char* image;
    } cases[] = {{3, "法免", 11, 3, "momian"}, {4, "物免", 10, 6, "wumian"}};
    for (const Case& c : cases) {
        ranks.clear();
        auto* p = Open<ShuangMianBossPanel>(PANEL_ID::ShuangMianBossPanel);
        ASSERT_TRUE(p);
        Now(kT0);
        Receive({{"pd", ShuangMianBossHuoDongModel::kBossPd}, {"startTime", kT0}, {"endTime", kT0 + 7 * 86400000LL}, {"day", c.day}});
        Receive(Me(1130, 3, 0));
        EXPECT_EQ(p->txtName->text(), c.name);
        EXPECT_EQ(ranks, (std::vector<std::pair<int, int>>{{c.rank, 1}}));
        EXPECT_EQ(Shown(p->imgStateMoMian.Get()), c.day <= 3);
        EXPECT_EQ(Shown(p->imgStateWuMian.Get()), c.day > 3);
        EXPECT_EQ(p->txtPercent->text(), "100%");
        EXPECT_FLOAT_EQ(p->bossHpBar->fillAmount(), 1.f);
        Now(kT0);
        Frame(0);
        EXPECT_EQ(p->txtTime->text(), std::to_string(c.days) + "日00时00分00秒");
        // The ranking screen opens on the phase's own rank id.
        auto* r = Open<ShuangMianBossRankingPanel>(PANEL_ID::ShuangMianBossRankingPanel);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->nowType, c.rank);
        ui->Destroy(PANEL_ID::ShuangMianBossRankingPanel);
        ui->Destroy(PANEL_ID::ShuangMianBossPanel);
        Frame(1);
    }
}

// Both boss screens draw their countdown clear of the boss's name and hp bar, with the phase tag
// of the two-faced boss shown.
TEST_F(BossPanelTest, TheCountdownCoversNothing) {
    auto* a = Open<BossHuoDongPanel>(PANEL_ID::BossHuoDongPanel);
    ASSERT_TRUE(a);
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // names of the widgets in the way.
    EXPECT_EQ(OverCountdown(a->gameObject()->Find("Window"), *a->txtTime), std::vector<std::string>{});
    ui->Destroy(PANEL_ID::BossHuoDongPanel);
    Frame(1);
    auto* b = Open<ShuangMianBossPanel>(PANEL_ID::ShuangMianBossPanel);
    ASSERT_TRUE(b);
    // A phase shows one tag at a time; turning both on covers both phases with one check.
    for (plat::GameObject* tag : {b->imgStateMoMian.Get(), b->imgStateWuMian.Get()}) tag->SetActive(true);
    EXPECT_EQ(OverCountdown(b->gameObject()->Find("Window"), *b->txtTime), std::vector<std::string>{});
}

// The phase preview opens over the boss figure: the figure stands behind every part of it, its
// two immunity lines included.
TEST_F(BossPanelTest, TheTwoFacedBossPreviewShowsOverTheBossFigure) {
    auto* p = Open<ShuangMianBossPanel>(PANEL_ID::ShuangMianBossPanel);
    ASSERT_TRUE(p);
    Receive({{"pd", ShuangMianBossHuoDongModel::kBossPd}, {"startTime", kT0}, {"endTime", kT0 + 7 * 86400000LL}, {"day", 1}});
    Receive(Me(1130, 3, 0));
    // Without a figure there would be nothing to be drawn over, and the test would pass without
    // proving anything. The minimum count of parts below guards against the same.
    ASSERT_GT(p->groupHero->childCount(), 0u) << "the boss figure";
    p->ClickBtn(p->btnYuLan.Get());
    Frame(1);
    ASSERT_TRUE(p->groupYuLan->activeInHierarchy());
    const auto parts = p->groupYuLan->GetComponentsInChildren<plat::Widget>(false);
    ASSERT_GE(parts.size(), 5u);
    for (const plat::Widget* w : parts)
        EXPECT_FALSE(plat::DrawnOver(runtime(), *p->groupHero, *w)) << w->gameObject()->Path();
}

TEST_F(BossPanelTest, TwoFacedBossAsksOncePerAccountServerEventAndPhase) {
    // Login name and server id go into the storage key, so both are set before the panel is used.
    game().loginName = "alice";
    game().serverVo.serverId = 7;
    auto* p = Open<ShuangMianBossPanel>(PANEL_ID::ShuangMianBossPanel);
    ASSERT_TRUE(p);
    // No day yet: nothing drawn, nothing asked.
    Receive({{"pd", ShuangMianBossHuoDongModel::kBossPd}, {"startTime", kT0}, {"endTime", kT0 + 86400000LL * 7}, {"day", 0}});
    EXPECT_FALSE(p->bl);
    EXPECT_TRUE(ranks.empty());
    // Day 2 lies in the first phase, hence the magic immunity in the question and "momian" in the
    // key.
    Receive({{"pd", ShuangMianBossHuoDongModel::kBossPd}, {"startTime", kT0}, {"endTime", kT0 + 86400000LL * 7}, {"day", 2}});
    Receive(Me(1130, 3, 0));
    session().ClearRequests();

    Click(p->btnAttack.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "当前所挑战的BOSS为法术100%免疫，确定当现有的阵容挑战吗？");
    EXPECT_TRUE(Sent(299).empty()); // Cancel: nothing sent, nothing stored
    // Built from login name, server id, event start and phase; a change in one of them gives a key
    // with nothing stored, and the question returns.
    const std::string key = "alice7shuangmianBossTip" + std::to_string(kT0) + "momian";
    EXPECT_EQ(localStorage::getItem(key), "");
    ui->PressOK();
    ASSERT_EQ(Sent(299).size(), 1u);
    EXPECT_EQ(Sent(299)[0]["operate"], 3);
    EXPECT_EQ(localStorage::getItem(key), "ture");
    // The mark is stored now: the challenge goes out at once, making two requests in all, and no
    // second question is added.
    Click(p->btnAttack.Get());
    EXPECT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(Sent(299).size(), 2u);

    // Another server asks again.
    game().serverVo.serverId = 8;
    // The key now begins with "alice8", for which no answer has been stored.
    Click(p->btnAttack.Get());
    EXPECT_EQ(ui->confirms.size(), 2u);
}
