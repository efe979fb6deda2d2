// The task tab of the daily hub: its chests, points bar and task rows as pd 1033 draws them,
// and what their buttons send or open.
#include "ShopFixture.h"

#include "core/FeatureRegistry.h"
#include "campaign/dungeon/RiChangPanel.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "shop/tasks/EveryDayTaskModel.h"
#include "shop/tasks/EverydayTaskBar.h"
#include "shop/tasks/EverydayTaskBox.h"
#include "shop/tasks/EverydayTaskPanel.h"
#include "startup/config/StaticEveryDayTaskPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "support/RegisterFeatures.h"

namespace {

using nlohmann::json;

// Opens the real daily hub on its task tab with a table of ten tasks and four chests. Tests send
// lists with Receive, read the drawn widgets, and check presses through the sent requests and the
// opened panel ids.
class TaskPanelTest : public ShopTest {
protected:
    TaskPanelTest() {
        testsupport::RegisterComponents(ClientLayer::campaign()); // the daily hub that holds the tab
        DataPool& pool = *game().dataPool;
        pool.everyDayTaskModel = pool.factories.everyDayTaskModel();
        tables.staticEveryDayTaskPool = std::make_unique<StaticEveryDayTaskPool>();
        // Tasks 1 to 10 need 5 each. Task 6 alone has an item reward; the others pay 100 times
        // their id, so task 1 shows "100".
        for (int id = 1; id <= 10; ++id) Row(id, 5, id == 6 ? "5|10001|2" : "1|0|" + std::to_string(100 * id));
        // The chests need 25, 50, 75 and 100 points.
        for (int id = 1001; id <= 1004; ++id) Row(id, 25 * (id - 1000), "3|0|10");
        // These are the panels that the buttons under test open: 1011 from a chest, 2011 from the
        // share button, the rest from go buttons.
        StubPanel(1011, false);
        for (int id : {1055, 165, 364, 2011}) StubPanel(id, false);
        GameMain::instance->platId = PlatDefine::Plat_Test;
        Share(false);
    }
    // Appends to the task table, which must exist before the first call. Name and icon come from
    // the id, so task 6 gets the icon "task6".
    void Row(int id, int need, const std::string& reward) {
        StaticEveryDayTaskVo& r = tables.staticEveryDayTaskPool->datapool.emplace_back();
        r.templeteId = id;
        r.taskName = "任务" + std::to_string(id);
        r.needTimes = need;
        r.reward = reward;
        r.icon = "task" + std::to_string(id);
    }
    // The share task is shown outside review mode, hence the inverted flag. The flag sits on the
    // global GameMain, so the constructor sets it for each test.
    static void Share(bool on) { GameMain::instance->inReview = !on; }
    static json Tasks(const std::vector<std::pair<int, int>>& list) {
        json a = json::array();
        for (auto [id, times] : list) a.push_back({{"taskId", id}, {"times", times}});
        return {{"pd", Opcodes::RESPONSE_EVERYDAYTASK}, {"task", a}};
    }
    // The list is received before the hub opens, so the tab has data for its first drawing. Gives
    // null if the hub or the tab's component is missing.
    EverydayTaskPanel* OpenTab(const json& tasks) {
        Receive(tasks);
        auto* hub = Open<RiChangPanel>(PANEL_ID::RiChangPanel);
        if (!hub) return nullptr;
        hub->radioChangeHandler(2);
        Frame();
        Frame();
        plat::GameObject* tab = hub->EverydayTaskPanelObj.Get();
        return tab ? tab->GetComponent<EverydayTaskPanel>() : nullptr;
    }
    // Reads the ids in the order of the bars, stopping at the first index without a bar. The cast
    // relies on this scroller holding task bars and nothing else.
    static std::vector<int> Listed(EverydayTaskPanel* p) {
        std::vector<int> ids;
        for (int i = 0; auto* bar = p->scroller->GetBar(i); ++i)
            ids.push_back(static_cast<EverydayTaskBar*>(bar)->taskVo.taskId);
        return ids;
    }
    // Gives null when the task has no bar. Look the bar up again after a new list rather than
    // keeping the old pointer.
    static EverydayTaskBar* BarOf(EverydayTaskPanel* p, int taskId) {
        for (int i = 0; auto* bar = p->scroller->GetBar(i); ++i)
            if (auto* b = static_cast<EverydayTaskBar*>(bar); b->taskVo.taskId == taskId) return b;
        return nullptr;
    }
    // Tests the object's own active flag, so a hidden parent makes no difference.
    static bool Shown(const plat::Ref<plat::GameObject>& go) { return go.Get() && go.Get()->activeSelf(); }
    static bool Pressable(plat::GameObject* go) {
        const auto* box = go ? go->GetComponent<plat::BoxCollider>() : nullptr;
        return box && box->enabled();
    }
};

TEST_F(TaskPanelTest, FinishedTasksComeFirstAndTheShareTaskFollowsTheSetting) {
    // Tasks 2 and 3 have reached 5 and come first, by id and not in sent order; task 7 follows
    // with 1 of 5. Task 10 is the share task and 99 has no row.
    EverydayTaskPanel* p = OpenTab(Tasks({{3, 5}, {7, 1}, {2, 9}, {10, 0}, {99, 50}}));
    ASSERT_TRUE(p);
    EXPECT_EQ(Listed(p), (std::vector<int>{2, 3, 7})) << "no bar for the share task, none for a task without a row";
    Share(true);
    // Sent again so that the tab is drawn under the new setting.
    Receive(Tasks({{3, 5}, {7, 1}, {2, 9}, {10, 0}}));
    Frame(); // the new row hooks its buttons
    EXPECT_EQ(Listed(p), (std::vector<int>{2, 3, 7, 10}));
    EverydayTaskBar* share = BarOf(p, 10);
    ASSERT_TRUE(share);
    EXPECT_TRUE(Shown(share->btnShare));
    EXPECT_FALSE(Shown(share->btnGo));
    Click(share->btnShare.Get());
    EXPECT_EQ(OpenIds().back(), 2011);
}

TEST_F(TaskPanelTest, ThePointsBarFollowsTheLastChest) {
    EverydayTaskPanel* p = OpenTab(Tasks({}));
    ASSERT_TRUE(p);
    // The fill is the times of chest 1004 over its 100 points: 40 gives 0.4, and 130 is held at 1.
    // A list without 1004 gives a full bar, just as a missing chest counts as claimed.
    const std::pair<json, float> cases[] = {
        {Tasks({{1004, 40}}), 0.4f}, {Tasks({{1004, 130}}), 1.0f}, {Tasks({{1, 1}}), 1.0f}, {Tasks({{1004, 0}}), 0.0f}};
    for (const auto& [msg, fill] : cases) {
        Receive(msg);
        EXPECT_FLOAT_EQ(p->progress->fillAmount(), fill) << msg;
    }
}

TEST_F(TaskPanelTest, ChestsShowTheirStateAndAnswerAPress) {
    // Box i stands for chest 1001 + i. The first has 30 of 25 points and can be claimed, the
    // second has 10 of 50, and the third is absent from the list, which means claimed.
    EverydayTaskPanel* p = OpenTab(Tasks({{1001, 30}, {1002, 10}, {1004, 100}}));
    ASSERT_TRUE(p);
    ASSERT_EQ(p->box.size(), 4u);
    EverydayTaskBox* reached = p->box[0].Get();
    EverydayTaskBox* below = p->box[1].Get();
    EverydayTaskBox* claimed = p->box[2].Get();
    EXPECT_TRUE(Shown(reached->kelingqu));
    EXPECT_FALSE(Shown(reached->weilingqu));
    EXPECT_TRUE(Shown(below->weilingqu));
    EXPECT_TRUE(Shown(claimed->yilingqu));
    EXPECT_FALSE(Shown(claimed->kelingqu) || Shown(claimed->weilingqu));

    Click(claimed->gameObject());
    EXPECT_EQ(LastTip(), "已领取");
    // A chest below its target opens panel 1011 and sends no claim.
    Click(below->gameObject());
    EXPECT_EQ(OpenIds().back(), 1011);
    EXPECT_TRUE(Sent(16).empty());
    Click(reached->gameObject());
    ASSERT_EQ(Sent(16).size(), 1u);
    EXPECT_EQ(Sent(16)[0]["taskId"], 1001);
    EXPECT_FALSE(Pressable(reached->gameObject())) << "one claim until the server answers";
    // The answer leaves out 1001, which turns the box to claimed and makes it pressable again.
    Receive(Tasks({{1002, 10}, {1004, 100}}));
    EXPECT_TRUE(Pressable(reached->gameObject()));
    EXPECT_TRUE(Shown(reached->yilingqu));
}

TEST_F(TaskPanelTest, ARowShowsItsRewardProgressAndClaim) {
    // Task 1 is finished at 5 of 5 and offers its claim button; task 6 stands at 2 of 5 and offers
    // the go button.
    EverydayTaskPanel* p = OpenTab(Tasks({{1, 5}, {6, 2}}));
    ASSERT_TRUE(p);
    EverydayTaskBar* gold = BarOf(p, 1);
    EverydayTaskBar* item = BarOf(p, 6);
    ASSERT_TRUE(gold && item);
    EXPECT_EQ(gold->txtDesc->text(), "任务1");
    EXPECT_EQ(gold->txtTime->text(), "5/5");
    EXPECT_EQ(gold->txtNum->text(), "100");
    EXPECT_EQ(gold->icon->texture(), "jinbibi01");
    EXPECT_TRUE(Shown(gold->btnLingQu));
    EXPECT_FALSE(Shown(gold->btnGo));
    EXPECT_EQ(item->icon->texture(), "task6") << "an item reward keeps the row's icon";
    EXPECT_EQ(item->txtNum->text(), "");
    EXPECT_TRUE(Shown(item->btnGo));

    Click(gold->btnLingQu.Get());
    ASSERT_EQ(Sent(16).size(), 1u);
    EXPECT_EQ(Sent(16)[0]["taskId"], 1);
    // A claimed task is missing from the next list, and its bar goes with it.
    Receive(Tasks({{6, 2}}));
    EXPECT_EQ(Listed(p), (std::vector<int>{6}));
}

TEST_F(TaskPanelTest, GoButtonsTurnTheMainScreenOrOpenTheTaskScreen) {
    std::vector<int> pages;
    const auto key = reinterpret_cast<std::uintptr_t>(this);
    EventCenter::instance->AddListener(GameEventTypeDefine::ChangeMainMenu,
                                       CallBackFunctionWithObject::Keyed(this, key, [&pages](const EventParam& e) {
                                           // The pointer form of any_cast gives null for another
                                           // payload type instead of throwing, so such events are
                                           // ignored.
                                           if (const int* page = std::any_cast<int>(&e)) pages.push_back(*page);
                                       }));
    struct Case {
        int task;
        int page;  // 0: no page turn
        int panel; // 0: no panel
    } cases[] = {{1, 5, 0}, {2, 5, 0}, {3, 2, 0}, {9, 2, 0}, {4, 3, 0}, {5, 3, 0}, {6, 0, 1055}, {7, 0, 165}, {8, 0, 364}};
    EverydayTaskPanel* p = OpenTab(Tasks({}));
    ASSERT_TRUE(p);
    for (const Case& c : cases) {
        // With progress 0 of 5 the bar offers its go button. The frame after it lets the new bar
        // hook up its buttons before the click.
        Receive(Tasks({{c.task, 0}}));
        Frame();
        pages.clear();
        // The opened ids pile up over the cases, so a case that opens no panel is proved by an
        // unchanged count, not by the last id.
        const size_t before = OpenIds().size();
        EverydayTaskBar* bar = BarOf(p, c.task);
        ASSERT_TRUE(bar) << c.task;
        Click(bar->btnGo.Get());
        EXPECT_EQ(pages, c.page ? std::vector<int>{c.page} : std::vector<int>{}) << c.task;
        if (c.panel) EXPECT_EQ(OpenIds().back(), c.panel) << c.task;
        else EXPECT_EQ(OpenIds().size(), before) << c.task;
    }
    // Removal passes the same owner and key with an empty callback, so those two must match the
    // ones given to AddListener.
    EventCenter::instance->RemoveListener(GameEventTypeDefine::ChangeMainMenu, CallBackFunctionWithObject::Keyed(this, key, {}));
}

} // namespace
