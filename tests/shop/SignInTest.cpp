// The seven-day sign-in and the challenge sign-in.
#include "GoalsFixture.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "platform/widgets/UILabel.h"
#include "shop/activity/LaoQuQianDaoBar.h"
#include "shop/activity/LaoQuQianDaoCell.h"
#include "shop/activity/LaoQuQianDaoPanel.h"
#include "shop/activity/LaoQuVo.h"
#include "shop/activity/QianDaoBar.h"
#include "shop/activity/QianDaoPanel.h"
#include "shop/payment/PayModel.h"
#include "ui/lists/EndlessScrollView.h"

namespace {

using nlohmann::json;

// The tests send state messages and read the result back from the panels as one letter per day, so
// a whole week is compared as a single string.
class SignInTest : public GoalsTest {
protected:
    void ReceivePay(int lastQianDaoDay, int lastQianDao) {
        json m = {{"pd", Opcodes::RESPONSE_CHONGZHI}, {"lastQianDaoDay", lastQianDaoDay}, {"lastQianDao", lastQianDao}};
        Receive(m);
    }
    std::vector<QianDaoBar*> Bars(QianDaoPanel* p) {
        std::vector<QianDaoBar*> bars = p->gameObject()->GetComponentsInChildren<QianDaoBar>(true);
        // Sorted by day because the order of the children in the scene need not be the order of
        // days. After this, index day - 1 is that day's bar.
        std::sort(bars.begin(), bars.end(), [](auto* a, auto* b) { return a->day < b->day; });
        return bars;
    }
    // "t" taken, "c" claimable, "-" to come, one letter a day.
    std::string States(QianDaoPanel* p) {
        std::string out;
        // The first visible mark decides, in the order taken, claimable, to come. A question mark
        // means that none is shown, so such a bar cannot pass as a valid state.
        for (QianDaoBar* b : Bars(p)) out += Shown(b->ylq) ? 't' : Shown(b->lq) ? 'c' : Shown(b->dlq) ? '-' : '?';
        return out;
    }
    void ReceiveLaoQu(int rewardTimes, bool reward, int attackTimes) {
        Receive(json{{"pd", LaoQuVo::kPd}, {"a", rewardTimes}, {"b", reward}, {"c", true}, {"d", false}, {"e", attackTimes}});
    }
    // Three days share a bar, so day 5 is in bar 4 / 3 = 1 at place 4 % 3 = 1. Returns null when
    // the list has no bar for that row, which the state string shows as a question mark.
    LaoQuQianDaoCell* Cell(LaoQuQianDaoPanel* p, int day) {
        auto* bar = static_cast<LaoQuQianDaoBar*>(p->scroller->GetBar((day - 1) / 3));
        if (!bar) return nullptr;
        const plat::Ref<LaoQuQianDaoCell>* cells[] = {&bar->cell0, &bar->cell1, &bar->cell2};
        return cells[(day - 1) % 3]->Get();
    }
    // "t" taken, "k" can be taken, "f" battles to fight, "-" not open, one letter a day.
    std::string States(LaoQuQianDaoPanel* p, int days) {
        std::string out;
        for (int d = 1; d <= days; ++d) {
            LaoQuQianDaoCell* c = Cell(p, d);
            out += !c ? '?' : Shown(c->objYiLingQu) ? 't' : Shown(c->objKeLingQu) ? 'k' : Shown(c->objTiaoZhanZhong) ? 'f'
                             : Shown(c->objDaiKaiQi) ? '-' : '?';
        }
        return out;
    }
};

TEST_F(SignInTest, DaysShowTakenClaimableOrToComeAndOnlyTodaysClaimSends) {
    const struct {
        int day, taken;
        const char* states;
        bool sends;
    } cases[] = {{2, 0, "ttc----", true}, {2, 1, "tt-----", false}, {0, 0, "c------", true}, {7, 0, "ttttttt", false}};
    // After day 2 with nothing taken today, day 3 can be claimed; once today's is taken, day 3
    // waits. Day 0 makes the first day claimable, and day 7 leaves nothing to claim.
    ReceivePay(0, 0);
    QianDaoPanel* p = Open<QianDaoPanel>(PANEL_ID::QianDaoPanel);
    ASSERT_TRUE(p);
    ASSERT_EQ(Bars(p).size(), 7u);
    for (const auto& c : cases) {
        ReceivePay(c.day, c.taken); // every row redraws on the payment state
        EXPECT_EQ(States(p), c.states) << c.day << " " << c.taken;
        session().ClearRequests();
        // The day after the last one signed, held at 7 so that the index stays inside the seven
        // bars. Its button is clicked even when it should do nothing, to show that no request goes
        // out.
        const int next = c.day < 7 ? c.day + 1 : 7;
        Click(Bars(p)[size_t(next - 1)]->lq.Get());
        EXPECT_EQ(Sent(238).size(), c.sends ? 1u : 0u) << c.day << " " << c.taken;
    }
}

TEST_F(SignInTest, TheDayIconsPreviewTheirHeroOrEquipment) {
    QianDaoBar::Preview(1);
    QianDaoBar::Preview(3);
    QianDaoBar::Preview(7); // no such row in this table
    QianDaoBar::Preview(8);
    // Four calls give two previews: day 1 shows a hero and day 3 a piece of equipment. Day 7 has
    // no row and day 8 lies past the week, so neither shows anything or asks for a panel.
    EXPECT_EQ(previews, (std::vector<std::string>{"detail 2009 8|80400005|1", "equip 11700201 level 0 atts 1"}));
    EXPECT_EQ(ui->asked, (std::vector<int>{2009, 2005}));
}

TEST_F(SignInTest, ChallengeDaysFollowTodaysBattlesAndTheTakenCount) {
    // Three rewards are taken and today's is not, so day 4 is the current one. With 19 battles one
    // more is missing, and the day shows as still being fought.
    ReceiveLaoQu(3, false, 19);
    LaoQuQianDaoPanel* p = Open<LaoQuQianDaoPanel>(PANEL_ID::LaoQuQianDaoPanel);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->scroller->datas.size(), 3u);
    EXPECT_EQ(p->nowDay, 4);
    EXPECT_EQ(States(p, 7), "tttf---");
    EXPECT_EQ(p->txtChallenge->text(), "1");
    EXPECT_EQ(Cell(p, 4)->txtDays[0]->text(), "第4天");

    // The twentieth battle turns day 4 from fighting to claimable, and its button now sends the
    // claim.
    ReceiveLaoQu(3, false, 20);
    EXPECT_EQ(States(p, 7), "tttk---");
    EXPECT_EQ(p->txtChallenge->text(), "0");
    session().ClearRequests();
    Click(Cell(p, 4)->btnLingQu.Get());
    EXPECT_EQ(Sent(284).size(), 1u);

    // With today's reward taken, day 4 is not open yet although the battles are done. At 25
    // battles the number still to fight stays at 0 instead of becoming -5.
    ReceiveLaoQu(3, true, 25);
    EXPECT_EQ(States(p, 7), "ttt----");
    EXPECT_EQ(p->txtChallenge->text(), "0");
    // Seven days fill three rows; the last row's two empty places hide.
    auto* last = static_cast<LaoQuQianDaoBar*>(p->scroller->GetBar(2));
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->cell0->gameObject()->activeSelf());
    EXPECT_FALSE(last->cell1->gameObject()->activeSelf());
    EXPECT_FALSE(last->cell2->gameObject()->activeSelf());
}

TEST_F(SignInTest, GoToFightSelectsTheBattleTab) {
    ReceiveLaoQu(0, false, 2);
    LaoQuQianDaoPanel* p = Open<LaoQuQianDaoPanel>(PANEL_ID::LaoQuQianDaoPanel);
    ASSERT_TRUE(p);
    std::vector<int> tabs;
    EventCenter::instance->AddListener(GameEventTypeDefine::ChangeMainMenu,
                                       CallBackFunctionWithObject::Keyed(this, 9, [&](const EventParam& e) {
                                           // The pointer form of the cast gives null for a
                                           // parameter of another type, so such an event is passed
                                           // over and does not throw.
                                           if (const int* t = std::any_cast<int>(&e)) tabs.push_back(*t);
                                       }));
    Click(Cell(p, 1)->btnGo.Get());
    EXPECT_EQ(tabs, (std::vector<int>{2}));
    // The listener writes to a local, so it has to be removed before the test returns. The
    // callback given here is a new, empty one; the listener is found by the same owner and key 9,
    // not by its function.
    EventCenter::instance->RemoveListener(GameEventTypeDefine::ChangeMainMenu,
                                          CallBackFunctionWithObject::Keyed(this, 9, [](const EventParam&) {}));
}

} // namespace
