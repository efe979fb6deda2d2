/*
 * Drives the daily dungeon panel the way a player and the server would, then checks the list rows,
 * tips, dialogs and outgoing requests. Each test pushes the dungeon state first and opens the
 * panel afterwards, so the first list is built from known data. Later pushes change the state
 * under the open panel, and clicks go through the fixture, which runs a frame so that the list has
 * settled before it is read. List positions depend on the weekday code, so a row index is only
 * meaningful together with the code last shown.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "DailyFixture.h"
#include "campaign/dungeon/DailyHooks.h"
#include "campaign/dungeon/EverydayFuBenBar.h"
#include "campaign/dungeon/EverydayFuBenPanel.h"
#include "campaign/dungeon/EverydayFubenDifficultBar.h"
#include "campaign/dungeon/FubenHuoDongModel.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/rewards/DropItem.h"

namespace {

class DailyDungeonPanelTest : public DailyTest {
protected:
    // EXPECT_NE records a failure but goes on, because a function that returns a value cannot use
    // the ASSERT macros. Callers therefore assert on the returned pointer before using it.
    EverydayFuBenPanel* OpenPanel() {
        auto* p = Open<EverydayFuBenPanel>(PANEL_ID::EverydayFuBenPanel);
        EXPECT_NE(p, nullptr);
        return p;
    }
    EndlessScrollView* List(EverydayFuBenPanel* p) { return p->myscroller.Get(); }
    // The types of the list's records in order, 0 for the difficulty row.
    std::vector<int> Order(EverydayFuBenPanel* p) {
        std::vector<int> out;
        // The pointer form of any_cast gives null on another type instead of throwing, which is
        // how a record that is no dungeon row ends up as 0.
        for (const auto& vo : List(p)->datas)
            if (const auto* d = std::any_cast<EverydayFuBenBarData>(&vo->data))
                out.push_back(d->type);
            else
                out.push_back(0);
        return out;
    }
    // The index is the place in the list, not the dungeon type, and the result is null when
    // another kind of row stands there.
    EverydayFuBenBar* Bar(EverydayFuBenPanel* p, int i) { return Row<EverydayFuBenBar>(List(p), i); }
};

} // namespace

TEST_F(DailyDungeonPanelTest, TodaysDungeonComesFirstAndClosedRowsTip) {
    // Codes 2 to 7 open the type one below them, so code 4 opens type 3. That type moves to the
    // front and the others keep their ascending order.
    Push1079(4);
    EverydayFuBenPanel* p = OpenPanel();
    ASSERT_TRUE(p);
    EXPECT_EQ(Order(p), (std::vector<int>{3, 1, 2, 4, 5, 6}));
    EverydayFuBenBar* bond = Bar(p, 0);
    EverydayFuBenBar* gold = Bar(p, 1);
    ASSERT_TRUE(bond && gold);
    EXPECT_TRUE(bond->ifOpen);
    EXPECT_EQ(bond->txtTime->text(), "3/3");
    EXPECT_FALSE(gold->ifOpen);
    EXPECT_EQ(gold->bgSprite->color().r, 0.f);
    EXPECT_FALSE(gold->txtTime->gameObject()->activeSelf());
    // Type 1 opens on code 2, which is shown as day one. The label writes the day as a Chinese
    // numeral, while the tip below writes it as a digit.
    EXPECT_EQ(gold->kaifangwenzi->text(), "周一开启");
    Click(gold->bgSprite->gameObject());
    EXPECT_EQ(ui->tips, (std::vector<std::string>{"周1开启"}));

    // Weekday code 1 lists in order, all open; codes that open nothing list in order, all closed.
    Push1079(1);
    p->ShowView();
    EXPECT_EQ(Order(p), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(Bar(p, 5)->ifOpen);
    Push1079(0);
    p->ShowView();
    EXPECT_EQ(Order(p), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(Bar(p, 0)->ifOpen);
}

TEST_F(DailyDungeonPanelTest, AnOpenRowUnfoldsAndFoldsItsDifficultyRow) {
    Push1079(1);
    EverydayFuBenPanel* p = OpenPanel();
    ASSERT_TRUE(p);
    // Under code 1 the list is in type order, so index 1 is type 2 and its difficulty row appears
    // at index 2.
    Click(Bar(p, 1)->bgSprite->gameObject());
    EXPECT_EQ(Order(p), (std::vector<int>{1, 2, 0, 3, 4, 5, 6}));
    EXPECT_EQ(p->nowType, 2);
    // Opening type 1 also folds type 2: the list holds one difficulty row at a time. Index 0 still
    // means type 1, as rows unfold below their own bar.
    Click(Bar(p, 0)->bgSprite->gameObject());
    EXPECT_EQ(Order(p), (std::vector<int>{1, 0, 2, 3, 4, 5, 6}));
    Click(Bar(p, 0)->bgSprite->gameObject());
    EXPECT_EQ(Order(p), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(p->nowType, -1);
}

TEST_F(DailyDungeonPanelTest, BuyingOffersWhatIsLeftAndSendsOneRequestPerAttempt) {
    Push1079(2, [](nlohmann::json& m) { m["buyjinbiTimes"] = 1; });
    EverydayFuBenPanel* p = OpenPanel();
    ASSERT_TRUE(p);
    EverydayFuBenBar* gold = Bar(p, 0);
    Click(gold->txtTime->gameObject());
    // One of three purchases is used, so 3 - 1 = 2 remain on offer.
    EXPECT_EQ(buyMax, 2);
    ASSERT_TRUE(buy);
    // The callback is called directly with 3, so the number of requests follows its argument and
    // not the maximum handed to the dialog.
    buy(3);
    const auto sent = Sent(243);
    ASSERT_EQ(sent.size(), 3u);
    for (const auto& r : sent) {
        EXPECT_EQ(r["operate"], 1);
        EXPECT_EQ(r["fbType"], 1);
    }
    Push1079(2, [](nlohmann::json& m) { m["buyjinbiTimes"] = 3; });
    // Back to the value that means no dialog was opened; the check after the click relies on it,
    // since the earlier opening left 2 here.
    buyMax = -1;
    Click(gold->txtTime->gameObject());
    EXPECT_EQ(buyMax, -1);
    EXPECT_EQ(ui->tips, (std::vector<std::string>{"购买次数不足"}));
}

TEST_F(DailyDungeonPanelTest, TheDifficultyRowShowsNextAndClearedAndFightsOnce) {
    // Ten table rows make difficulty 10 the last one, which the capped case below depends on.
    for (int lv = 1; lv <= 10; ++lv) AddFuBen(2, lv, "14|0|1000#1|0|5");
    DailyHooks::hooks.laoquAddExp = [] { return 10; };
    Push1079(3);
    EverydayFuBenPanel* p = OpenPanel();
    ASSERT_TRUE(p);
    // This bypasses Click, so the frame that builds the difficulty row has to be run by hand. Type
    // 2 is first under code 3, which puts its difficulty row at index 1.
    p->OnBarClick(2);
    Frame();
    auto* row = Row<EverydayFubenDifficultBar>(List(p), 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->txtNanDu->text(), "难度1");
    EXPECT_FALSE(row->groupLast->activeSelf());
    // The bonus of 10 turns 1000 into 1100; the check accepts the number with or without a
    // thousands separator.
    EXPECT_EQ(row->iconDrop->txtNum->text().find("1100") != std::string::npos ||
                  row->iconDrop->txtNum->text().find("1,100") != std::string::npos,
              true)
        << row->iconDrop->txtNum->text();

    struct Case {
        int cleared;
        const char* next;
        // With 4 cleared the next is 5. With 10 cleared there is no row for 11, so next and last
        // both show 10.
        const char* last;
    } cases[] = {{4, "难度5", "难度4"}, {10, "难度10", "难度10"}};
    for (const Case& c : cases) {
        Push1079(3, [&](nlohmann::json& m) { m["expLevel"] = c.cleared; });
        EXPECT_EQ(row->txtNanDu->text(), c.next);
        EXPECT_TRUE(row->groupLast->activeSelf());
        EXPECT_EQ(row->txtNanDuLast->text(), c.last);
    }

    // A fight sends the type, remembers it for the battle title and waits for the next push.
    session().ClearRequests();
    Click(row->btnAttack.Get());
    const auto sent = Sent(243);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 2);
    EXPECT_EQ(sent[0]["fbType"], 2);
    EXPECT_EQ(game().dataPool->fubenhuodongNow, 2);
    // The disabled collider keeps a second click from sending another fight before the server has
    // answered.
    EXPECT_FALSE(row->btnAttack->GetComponent<plat::BoxCollider>()->enabled());
    Push1079(3);
    EXPECT_TRUE(row->btnAttack->GetComponent<plat::BoxCollider>()->enabled());

    Push1079(3, [](nlohmann::json& m) { m["expTimes"] = 0; });
    Click(row->btnAttack.Get());
    EXPECT_EQ(ui->tips, (std::vector<std::string>{"挑战次数不足"}));
}

TEST_F(DailyDungeonPanelTest, SweepAllTipsWhatIsMissingAndSendsTodaysType) {
    // Attempts are checked before levels: difficulty 5 is cleared here, yet with no attempts left
    // the first tip is about attempts. The plain push after it has attempts but nothing cleared,
    // which gives the second tip.
    Push1079(1, [](nlohmann::json& m) {
        for (const char* s : {"jinbiTimes", "expTimes", "jibanTimes", "zuanshiTimes", "yaocaiTimes", "xuejingshiTimes"}) m[s] = 0;
        m["jibanLevel"] = 5;
    });
    EverydayFuBenPanel* p = OpenPanel();
    ASSERT_TRUE(p);
    Click(p->btnSaoDang.Get());
    Push1079(1);
    Click(p->btnSaoDang.Get());
    EXPECT_EQ(ui->tips, (std::vector<std::string>{"挑战次数不足", "没有可以扫荡的关卡"}));
    EXPECT_FALSE(p->imgTip->activeSelf());

    Push1079(1, [](nlohmann::json& m) { m["jibanLevel"] = 5; });
    EXPECT_TRUE(p->imgTip->activeSelf());
    Click(p->btnSaoDang.Get());
    // Nothing is sent until the confirm dialog is accepted. With all dungeons open the request
    // carries type 0 instead of a single type.
    ASSERT_EQ(ui->confirms.size(), 1u);
    ui->PressOK();
    const auto sent = Sent(243);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 4);
    EXPECT_EQ(sent[0]["fbType"], 0);
}
