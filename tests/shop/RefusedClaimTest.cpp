// Every button of the shop's screens that takes no press while its request waits for the server:
// a refusal of that request (pd 1004 answering it with no reward) lets it take a press again.
#include "JiZiFixture.h"

#include <functional>

#include "core/FeatureRegistry.h"
#include "campaign/dungeon/RiChangPanel.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "shop/activity/Active15Panel.h"
#include "shop/activity/Active7Panel.h"
#include "shop/activity/ActiveBox.h"
#include "shop/activity/ActiveGoalBar.h"
#include "shop/activity/LaoQuQianDaoBar.h"
#include "shop/activity/LaoQuQianDaoCell.h"
#include "shop/activity/LaoQuQianDaoPanel.h"
#include "shop/activity/LaoQuVo.h"
#include "shop/activity/QianDaoBar.h"
#include "shop/activity/QianDaoPanel.h"
#include "shop/activity/jizi/JiZiDuiHuanBar.h"
#include "shop/activity/jizi/JiZiDuiHuanPanel.h"
#include "shop/activity/jizi/JiZiHeChengPanel.h"
#include "shop/activity/jizi/JiZiTaskPanel.h"
#include "shop/payment/LeiChongBar.h"
#include "shop/payment/LeiChongCell.h"
#include "shop/payment/LeiChongPanel.h"
#include "shop/payment/ShouChongPanel.h"
#include "shop/payment/YueKaPanel.h"
#include "shop/tasks/EveryDayTaskModel.h"
#include "shop/tasks/EverydayTaskBar.h"
#include "shop/tasks/EverydayTaskBox.h"
#include "shop/tasks/EverydayTaskPanel.h"
#include "startup/config/StaticActivePool.h"
#include "startup/config/StaticEveryDayTaskPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "support/RegisterFeatures.h"

namespace {

using nlohmann::json;

// Declared ahead because ClaimCase takes the fixture by reference, and the fixture in turn needs
// ClaimCase complete for its parameter.
class RefusedClaimTest;

// One button under test: how to reach and press it, and which packet its press sends. A new
// waiting button is covered by adding an entry to Cases().
struct ClaimCase {
    // Becomes the end of the test's name, so it must be unique and use only letters, digits or
    // underscores, as gtest requires.
    const char* name;
    // Used twice: to count the requests the press sent, and to address the refusal that should
    // free the button.
    int pktId;
    // Opens the screen, presses the button and returns it (none when it could not be pressed).
    std::function<plat::GameObject*(RefusedClaimTest&)> press;
};
// gtest finds this by argument-dependent lookup, so it has to stay in ClaimCase's namespace.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.name; }

// The goal, word-collect and sign-in screens of JiZiTest, with the daily tasks and the
// recharge rewards beside them.
class RefusedClaimTest : public JiZiTest, public ::testing::WithParamInterface<ClaimCase> {
public:
    RefusedClaimTest() {
        testsupport::RegisterComponents(ClientLayer::campaign()); // the daily hub that holds the task tab
        DataPool& pool = *game().dataPool;
        // The model is in place before any task state is received.
        pool.everyDayTaskModel = pool.factories.everyDayTaskModel();
        tables.staticEveryDayTaskPool = std::make_unique<StaticEveryDayTaskPool>();
        // Task 1 serves the row case and task 1001 the chest case. Both need 5 times, the count
        // those cases report, so both are claimable.
        for (int id : {1, 1001}) {
            StaticEveryDayTaskVo& r = tables.staticEveryDayTaskPool->datapool.emplace_back();
            r.templeteId = id;
            r.needTimes = 5;
            r.reward = "1|0|100";
        }
        tables.staticActivePool = std::make_unique<StaticActivePool>();
        // Thresholds of 100, 200 and 300 in one tier. The cumulative case recharges 150, which
        // reaches the first alone.
        for (int i = 0; i < 3; ++i) {
            StaticActiveVo& r = tables.staticActivePool->datapool.emplace_back();
            r.id = 6001 + i;
            r.activeType = 7;
            r.week = 100 * (i + 1);
            r.dangci = 1;
            r.reward = "3|0|50";
        }
        for (int id : {1011, 2011}) StubPanel(id, false);
        GameMain::instance->platId = PlatDefine::Plat_Test;
    }

    // The list is built once, on the first call, before any fixture exists. That is why the
    // lambdas capture nothing and receive the fixture as an argument. Being written inside the
    // class, they can also use its private helpers. Each returns null when its screen or button is
    // not there, which the test reports as nothing to press.
    static const std::vector<ClaimCase>& Cases() {
        using T = RefusedClaimTest;
        static const std::vector<ClaimCase> cases = {
            {"WordSynthesis", 298,
             [](T& t) -> plat::GameObject* {
                 t.Hold(4500005, 100);
                 auto* p = t.Open<JiZiHeChengPanel>(PANEL_ID::JiZiHeChengPanel);
                 return p ? t.Press(p->btnHeCheng.Get()) : nullptr;
             }},
            {"WordExchange", 298,
             [](T& t) -> plat::GameObject* {
                 // Five of each of the four words are held before the panel opens, so its first
                 // row can be exchanged.
                 for (int word = 4500001; word <= 4500004; ++word) t.Hold(word, 5);
                 // The test expects the request straight from the press, so the confirmation is
                 // turned off first.
                 t.game().dataPool->uiData->jiziConfirm = false;
                 auto* p = t.Open<JiZiDuiHuanPanel>(PANEL_ID::JiZiDuiHuanPanel);
                 auto* row = p ? static_cast<JiZiDuiHuanBar*>(p->myScroller->GetBar(0)) : nullptr;
                 return row ? t.Press(row->btnDuiHuan.Get()) : nullptr;
             }},
            {"WordTaskRow", 298,
             [](T& t) -> plat::GameObject* {
                 t.Receive(State(1, {Goal(26001, 5)}));
                 // PressRow and PressBox accept a null panel, so the result of Open goes straight
                 // in.
                 return t.PressRow(t.Open<JiZiTaskPanel>(PANEL_ID::JiZiTaskPanel));
             }},
            {"WordTaskBox", 298,
             [](T& t) -> plat::GameObject* {
                 t.Receive(State(1, {Goal(26101, 60)}));
                 return t.PressBox(t.Open<JiZiTaskPanel>(PANEL_ID::JiZiTaskPanel), 0);
             }},
            {"SevenDayRow", 253,
             [](T& t) -> plat::GameObject* {
                 t.Receive(State7({Goal(7001, 5)}));
                 return t.PressRow(t.Open<Active7Panel>(PANEL_ID::Active7Panel));
             }},
            {"SevenDayBox", 253,
             [](T& t) -> plat::GameObject* {
                 // The clock moves before the state arrives and the panel opens, so both see the
                 // third day.
                 t.Now(kStart + 2 * kDay);
                 t.Receive(State7({Goal(7006, 70)}));
                 return t.PressBox(t.Open<Active7Panel>(PANEL_ID::Active7Panel), 1);
             }},
            {"FifteenDayRow", 247,
             [](T& t) -> plat::GameObject* {
                 t.Receive(State15({Goal(15001, 5)}, 1));
                 return t.PressRow(t.Open<Active15Panel>(PANEL_ID::Active15Panel));
             }},
            {"FifteenDayBox", 247,
             [](T& t) -> plat::GameObject* {
                 t.Receive(State15({Goal(210101, 50)}, 1));
                 return t.PressBox(t.Open<Active15Panel>(PANEL_ID::Active15Panel), 0);
             }},
            {"SignInDay", 238,
             [](T& t) -> plat::GameObject* {
                 // No day signed in yet, which leaves day 1 as the one to claim.
                 t.Receive(json{{"pd", Opcodes::RESPONSE_CHONGZHI}, {"lastQianDaoDay", 0}, {"lastQianDao", 0}});
                 auto* p = t.Open<QianDaoPanel>(PANEL_ID::QianDaoPanel);
                 if (!p) return nullptr;
                 // Bars are matched by their day rather than by child order. Inactive ones are
                 // included in the search, and Press still turns down a hidden button.
                 for (QianDaoBar* b : p->gameObject()->GetComponentsInChildren<QianDaoBar>(true))
                     if (b->day == 1) return t.Press(b->lq.Get());
                 return nullptr;
             }},
            {"ChallengeSignInDay", 284,
             [](T& t) -> plat::GameObject* {
                 t.Receive(json{{"pd", LaoQuVo::kPd}, {"a", 0}, {"b", false}, {"c", true}, {"d", false}, {"e", 20}});
                 auto* p = t.Open<LaoQuQianDaoPanel>(PANEL_ID::LaoQuQianDaoPanel);
                 auto* bar = p ? static_cast<LaoQuQianDaoBar*>(p->scroller->GetBar(0)) : nullptr;
                 // The first cell of the first bar is day 1.
                 LaoQuQianDaoCell* day1 = bar ? bar->cell0.Get() : nullptr;
                 return day1 ? t.Press(day1->btnLingQu.Get()) : nullptr;
             }},
            {"DailyTaskRow", 16,
             [](T& t) -> plat::GameObject* {
                 // Five of the five times needed, so the row offers its claim.
                 EverydayTaskPanel* p = t.OpenTasks({{1, 5}});
                 auto* row = p ? static_cast<EverydayTaskBar*>(p->scroller->GetBar(0)) : nullptr;
                 return row ? t.Press(row->btnLingQu.Get()) : nullptr;
             }},
            {"DailyTaskChest", 16,
             [](T& t) -> plat::GameObject* {
                 // The same count on task 1001 fills the first chest instead of a list row.
                 EverydayTaskPanel* p = t.OpenTasks({{1001, 5}});
                 EverydayTaskBox* chest = p && !p->box.empty() ? p->box[0].Get() : nullptr;
                 return chest ? t.Press(chest->gameObject()) : nullptr;
             }},
            {"FirstRecharge", 35,
             [](T& t) -> plat::GameObject* {
                 // A purchase made and the reward not yet taken: the one state in which this panel
                 // offers its claim.
                 t.Receive(json{{"pd", Opcodes::RESPONSE_CHONGZHI}, {"pays", {12}}, {"rewardShouChong", false}});
                 auto* p = t.Open<ShouChongPanel>(PANEL_ID::ShouChongPanel);
                 return p ? t.Press(p->btnLingQu.Get()) : nullptr;
             }},
            {"CumulativeRecharge", 35,
             [](T& t) -> plat::GameObject* {
                 // 150 against thresholds of 100, 200 and 300 with nothing claimed: the first cell
                 // is claimable, the other two are not.
                 t.Receive(json{{"pd", Opcodes::RESPONSE_CHONGZHI}, {"rmb", 150}, {"leijiChongReward", json::array()}});
                 auto* p = t.Open<LeiChongPanel>(PANEL_ID::LeiChongPanel);
                 auto* bar = p ? static_cast<LeiChongBar*>(p->myScroller->GetBar(0)) : nullptr;
                 LeiChongCell* first = bar ? bar->cell0.Get() : nullptr;
                 return first ? t.Press(first->btnLingqu.Get()) : nullptr;
             }},
            {"CardsClaimAll", 35,
             [](T& t) -> plat::GameObject* {
                 // A month card with five days left after kStart and today's reward not yet taken
                 // gives the button something to claim.
                 t.Receive(json{{"pd", Opcodes::RESPONSE_CHONGZHI}, {"yuekaEndTime", kStart + 5 * kDay}, {"yuekaGet", false}});
                 // The component is YueKaPanel, but the panel id that opens it is QiYuePanel.
                 auto* p = t.Open<YueKaPanel>(PANEL_ID::QiYuePanel);
                 if (!p) return nullptr;
                 // Open passes the panel no argument, so Create is called by hand before the
                 // button is pressed.
                 p->Create(0);
                 return t.Press(p->btnYiJianLingQu.Get());
             }},
        };
        return cases;
    }

    // A refusal as the server sends it: a public tip answering the request.
    static json Refusal(int pktId) { return {{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 27}, {"b", 0}, {"c", "领取失败"}, {"d", pktId}}; }

private:
    // The requests a screen sends as it opens are forgotten first.
    plat::GameObject* Press(plat::GameObject* button) {
        // activeInHierarchy also turns down a button whose parent is hidden. The null then fails
        // the test outright instead of letting it click something a player could not see.
        if (!button || !button->activeInHierarchy()) return nullptr;
        session().ClearRequests();
        Click(button);
        return button;
    }
    // The first row of the list that offers its claim.
    plat::GameObject* PressRow(ActiveEventPanel* p) {
        if (!p) return nullptr;
        // The walk ends at the first index without a bar. A bar whose claim button is missing or
        // hidden is passed over.
        for (int i = 0; auto* bar = p->myScroller->GetBar(i); ++i)
            if (plat::GameObject* b = static_cast<ActiveGoalBar*>(bar)->btnLingQu.Get(); b && b->activeSelf()) return Press(b);
        return nullptr;
    }
    plat::GameObject* PressBox(ActiveEventPanel* p, size_t i) {
        // Covers a missing panel, an index past the last box and an empty slot, all with null.
        return p && i < p->boxes.size() && p->boxes[i].Get() ? Press(p->boxes[i]->gameObject()) : nullptr;
    }
    // Sends the task state first, then opens the hub and switches to its task tab, so the tab is
    // filled from that state.
    EverydayTaskPanel* OpenTasks(const std::vector<std::pair<int, int>>& tasks) {
        // An explicit array, so that no tasks would be sent as an empty list and not as null.
        json list = json::array();
        // Two pairs that each begin with a string make an object in nlohmann::json, so each entry
        // goes out as a taskId with its times.
        for (auto [id, times] : tasks) list.push_back({{"taskId", id}, {"times", times}});
        Receive(json{{"pd", Opcodes::RESPONSE_EVERYDAYTASK}, {"task", list}});
        auto* hub = Open<RiChangPanel>(PANEL_ID::RiChangPanel);
        if (!hub) return nullptr;
        // Calls the hub's tab handler directly in place of a tap on the third tab.
        hub->radioChangeHandler(2);
        Frame();
        Frame();
        plat::GameObject* tab = hub->EverydayTaskPanelObj.Get();
        // The task screen is a child of the hub rather than a panel of its own, so it is reached
        // through the hub's field. That field is checked for null before use.
        return tab ? tab->GetComponent<EverydayTaskPanel>() : nullptr;
    }
};

TEST_P(RefusedClaimTest, TheButtonTakesAPressAgainOnlyAfterItsRequestIsRefused) {
    const ClaimCase& c = GetParam();
    plat::GameObject* button = c.press(*this);
    ASSERT_TRUE(button) << "nothing to press";
    // Press cleared the log just before its click, so 1 counts that click alone.
    ASSERT_EQ(Sent(c.pktId).size(), 1u);
    ASSERT_FALSE(Pressable(button)) << "the press waits for the answer";

    // The refused id must differ from the case's own: the daily-task cases use 16 themselves and
    // get 17 instead.
    Receive(Refusal(c.pktId == 16 ? 17 : 16)); // another request's refusal
    // None of the cases sends packet 244, so this reward is foreign to all of them.
    Receive(json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 1}, {"b", 9}, {"c", "3|0|10"}, {"d", 244}}); // another request's reward
    EXPECT_FALSE(Pressable(button)) << "an answer to another request";

    Receive(Refusal(c.pktId));
    ASSERT_TRUE(Pressable(button));
    // Clicks the same object again: a refusal has to free the existing button, not bring up a new
    // one.
    Click(button);
    // The log has not been cleared since the first press, so the total is one plus one.
    EXPECT_EQ(Sent(c.pktId).size(), 2u) << "the second press sends again";
}

// The case's name replaces gtest's running index, so a failure ends in /WordExchange or the like
// and one button can be run by filter.
INSTANTIATE_TEST_SUITE_P(Shop, RefusedClaimTest, ::testing::ValuesIn(RefusedClaimTest::Cases()),
                         [](const ::testing::TestParamInfo<ClaimCase>& info) { return std::string(info.param.name); });

} // namespace
