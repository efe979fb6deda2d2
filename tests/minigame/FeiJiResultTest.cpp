/*
 * Follows a finished run from its result panel to the server and on to the reward boxes. A result
 * panel is created, given the run's numbers and started by one frame; leaving it submits the run,
 * and the next role update closes it, raises the game-over event and opens the first box that is
 * due. Ranking answers take a separate path into the same panel and fill the hint about whom to
 * overtake. The tests share the small box, reward and hero tables built in the constructor, and
 * read outgoing requests and recorded events to check the order of these steps.
 */
#include <gtest/gtest.h>

#include "MiniGameFixture.h"
#include "core/DataPool.h"
#include "core/GameEventTypeDefine.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/run/FeiJiBattlePanel.h"
#include "minigame/run/FeiJiBattleResultPanel.h"
#include "minigame/run/FeiJiBoxPanel.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/config/StaticFeiJiBattleRewardPool.h"
#include "startup/config/StaticFeiJiBoxPool.h"
#include "startup/config/StaticHeroPool.h"

using nlohmann::json;

namespace {

class FeiJiResultTest : public MiniGameTest {
protected:
    FeiJiResultTest() {
        tables.staticFeiJiBoxPool = std::make_unique<StaticFeiJiBoxPool>();
        for (int d : {500, 1000, 2000}) {
            StaticFeiJiBoxVo& r = tables.staticFeiJiBoxPool->datapool.emplace_back();
            r.distance = d;
            // The doubled backslash puts a backslash and an n into the table text, not a line
            // break. The box panel has to turn them into a real break, as the box chain test
            // expects.
            r.desc = "金币+" + std::to_string(d / 100) + "%\\n燃油+1%";
        }
        tables.staticFeiJiBattleRewardPool = std::make_unique<StaticFeiJiBattleRewardPool>();
        // Each distance is the lower bound of a gold tier, so 899.5 still earns the 50 of the 500
        // tier and 900 earns 200.
        for (auto [d, gold] : {std::pair{0.f, 10}, {500.f, 50}, {900.f, 200}}) {
            StaticFeiJiBattleRewardVo& r = tables.staticFeiJiBattleRewardPool->datapool.emplace_back();
            r.distance = d;
            r.gold = gold;
        }
        tables.staticHeroPool = std::make_unique<StaticHeroPool>();
        for (auto [id, icon] : {std::pair{11, "hero11"}, {22, "hero22"}, {33, "hero33"}}) {
            StaticHeroVo& h = tables.staticHeroPool->datapool.emplace_back();
            h.templeteId = id;
            h.icon = icon;
        }
        game().dataPool->roleVo.roleName = "我自己";
        game().dataPool->roleVo.templateId = 11;
        // Both events have to be recorded before a test acts, since the counts below are taken
        // from the recorded list.
        Record(GameEventTypeDefine::FeiJiBattleGameOver);
        Record(GameEventTypeDefine::FeiJiUpdateBox);
    }
    // The result panel as the run opens it after the crash.
    FeiJiBattleResultPanel* Result(float distance, int cans = 2, int boosts = 1) {
        plat::GameObject* go = ui->Create(PANEL_ID::FeiJiBattleResultPanel);
        if (!go) return nullptr;
        // The run's numbers go in before the frame, so the panel already has them when its start
        // step draws.
        FeiJiBattlePanel::createResult(go, distance, cans, boosts);
        Frame();
        return go->GetComponent<FeiJiBattleResultPanel>();
    }
    static json Ranked(const std::string& id, int distance, int templateId, const std::string& name) {
        return {{"rank", 1}, {"templateId", templateId}, {"roleId", id}, {"roleName", name}, {"distance", distance}};
    }
    void Ranking(const json& list) { Receive2004({{"pktId", 2017}, {"roleList", list}}); }
    FeiJiBoxPanel* Box() {
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::FeiJiBoxPanel);
        return go ? go->GetComponent<FeiJiBoxPanel>() : nullptr;
    }
    // A recorded event is kept as its number followed by a suffix, so this counts exact matches of
    // one event.
    int GameOvers() const { return int(std::count(raised.begin(), raised.end(), "110000064:other")); }
};

TEST_F(FeiJiResultTest, DistanceAndGoldTexts) {
    const struct {
        float distance;
        const char* text;
        const char* gold;
    } cases[] = {{123.9f, "123m", "10"}, {899.5f, "899m", "50"}, {900.f, "900m", "200"}};
    // Distances are cut, not rounded: 123.9 shows as 123m and 899.5 as 899m.
    for (const auto& c : cases) {
        FeiJiBattleResultPanel* p = Result(c.distance);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->txtDistance->text(), c.text) << c.distance;
        EXPECT_EQ(p->txtGold->text(), c.gold) << c.distance;
        EXPECT_FALSE(p->btnShare->activeSelf());
        // The panel is destroyed and a frame passes, so the next case opens a new one and does not
        // read texts left by this one.
        ui->Destroy(PANEL_ID::FeiJiBattleResultPanel);
        Frame();
    }
}

TEST_F(FeiJiResultTest, NoDistanceDrawsNothingButStillSubmits) {
    FeiJiBattleResultPanel* p = Result(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->txtDistance->text(), "0m"); // the template's own text
    AdvanceTime(1.5);
    EXPECT_EQ(p->Group0Container->localScale().x, 1.f); // no pop-in ran
    // Even with nothing drawn the leave button has to work, or a run that crashed at once could
    // not be submitted.
    Click("UIRoot/Center/FeiJiBattleResultPanel/slideClip/GroupContainer/btnLevel");
    ASSERT_EQ(Sent(2009).size(), 1u);
    EXPECT_EQ(Sent(2009)[0]["distance"], 0);
}

TEST_F(FeiJiResultTest, PopInSettlesAtFullSize) {
    FeiJiBattleResultPanel* p = Result(300);
    ASSERT_NE(p, nullptr);
    // The pop-in starts from scale 0, so a panel read right after its first frame has no visible
    // size yet. By 1.5 s it has to have reached full scale and its resting height.
    EXPECT_EQ(p->Group0Container->localScale().x, 0.f);
    AdvanceTime(1.5);
    EXPECT_NEAR(p->Group0Container->localScale().x, 1.f, 1e-4);
    EXPECT_NEAR(p->GroupContainer->localPosition().y, 250.f, 1e-3);
}

TEST_F(FeiJiResultTest, OnlyTheRoleUpdateAfterLeavingAcceptsTheRun) {
    FeiJiBattleResultPanel* p = Result(123.9f, 3, 4);
    ASSERT_NE(p, nullptr);
    // Opening the panel asks for the ranking once; leaving is what submits the run.
    EXPECT_EQ(Sent(2017).size(), 1u);
    Receive2004({{"roleData", Role({{"a", 5}})}}); // another request's answer
    EXPECT_TRUE(IsOpen(PANEL_ID::FeiJiBattleResultPanel));
    EXPECT_EQ(GameOvers(), 0);

    const std::string leave = "UIRoot/Center/FeiJiBattleResultPanel/slideClip/GroupContainer/btnLevel";
    Click(leave);
    // The second click must add no request. The first one disables the button's collider, while
    // the panel stays open until the server answers.
    Click(leave);
    ASSERT_EQ(Sent(2009).size(), 1u);
    // The distance goes out as a whole number, 123.9 cut to 123, next to the counts given to
    // Result.
    EXPECT_EQ(Sent(2009)[0]["distance"], 123);
    EXPECT_EQ(Sent(2009)[0]["youxiangNum"], 3);
    EXPECT_EQ(Sent(2009)[0]["jiasuNum"], 4);
    EXPECT_FALSE(p->btnLeave->GetComponent<plat::BoxCollider>()->enabled());
    EXPECT_TRUE(IsOpen(PANEL_ID::FeiJiBattleResultPanel));

    // Role data and gold in one message raise two role updates; the first accepts.
    Receive2004({{"roleData", Role({{"k", 123}})}, {"gold", 40}});
    EXPECT_FALSE(IsOpen(PANEL_ID::FeiJiBattleResultPanel));
    // The second role update of the same message must not raise the event again, or the run would
    // be ended twice.
    EXPECT_EQ(GameOvers(), 1);
}

// Back is the leave button: the run goes out once however often it is pressed, and the result
// waits for the server as after a tap.
TEST_F(FeiJiResultTest, BackLeavesOnceAsTheLeaveButtonDoes) {
    ASSERT_TRUE(Result(600.5f, 1, 2));
    // Both presses report that they were handled although the panel stays open, so the back key
    // goes no further while the answer is pending.
    EXPECT_TRUE(ui->DestroyTopPanel());
    EXPECT_TRUE(ui->DestroyTopPanel());
    Frame();
    ASSERT_EQ(Sent(2009).size(), 1u);
    EXPECT_EQ(Sent(2009)[0]["distance"], 600);
    EXPECT_TRUE(IsOpen(PANEL_ID::FeiJiBattleResultPanel));
    Receive2004({{"roleData", Role({{"k", 600}})}});
    EXPECT_FALSE(IsOpen(PANEL_ID::FeiJiBattleResultPanel));
    EXPECT_EQ(GameOvers(), 1);
    EXPECT_TRUE(Box()) << "the box chain follows";
}

TEST_F(FeiJiResultTest, BoxChainOffersEachDueBoxOnce) {
    // The list under q holds the boxes already taken. With 500 taken and a run of 1500, the 1000
    // box is due and the 2000 box is out of reach.
    Receive2004({{"roleData", Role({{"q", {500}}})}});
    Result(1500);
    Click("UIRoot/Center/FeiJiBattleResultPanel/slideClip/GroupContainer/btnLevel");
    Receive2004({{"roleData", Role({{"q", {500}}})}});
    FeiJiBoxPanel* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->txtDistance->text(), "1000M");
    EXPECT_EQ(box->txtReward->text(), "金币+10%\n燃油+1%");
    // Opening the box claims it straight away, without a tap.
    ASSERT_EQ(Sent(2013).size(), 1u);
    EXPECT_EQ(Sent(2013)[0]["distance"], 1000);
    Frame();

    // The claim's answer adds 1000 to the taken boxes and raises the box event once. Nothing is
    // due after that, so leaving closes the panel and sends no further claim.
    Receive2004({{"roleData", Role({{"q", {500, 1000}}})}});
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "110000063:other"), 1);
    Click("UIRoot/Center/FeiJiBoxPanel/Window/btnLeave");
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::FeiJiBoxPanel));
    EXPECT_EQ(Sent(2013).size(), 1u);
}

TEST_F(FeiJiResultTest, LeavingBeforeTheClaimAnswersDoesNotOfferTheBoxAgain) {
    // A run of 2500 passes all three boxes and none is taken yet, so the chain starts at 500.
    Result(2500);
    Click("UIRoot/Center/FeiJiBattleResultPanel/slideClip/GroupContainer/btnLevel");
    // A message with gold alone also counts as a role update and accepts the run.
    Receive2004({{"gold", 1}});
    Frame();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->txtDistance->text(), "500M");
    Click("UIRoot/Center/FeiJiBoxPanel/Window/btnLeave");
    Frame();
    // The claim for 500 is still unanswered, so the taken list does not contain it. The chain has
    // to remember by itself what it has offered, or the 500 box would come up again here.
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->txtDistance->text(), "1000M");
    Frame();
    // Sharing claims the same box once more, and only once.
    Click("UIRoot/Center/FeiJiBoxPanel/Window/btnShare");
    Click("UIRoot/Center/FeiJiBoxPanel/Window/btnShare");
    std::vector<int> claims;
    for (const json& r : Sent(2013)) claims.push_back(r["distance"].get<int>());
    // The claims are 500 on opening the first box, 1000 on opening the second, and 1000 again for
    // sharing.
    EXPECT_EQ(claims, (std::vector<int>{500, 1000, 1000}));
}

TEST_F(FeiJiResultTest, ARunBelowTheFirstBoxOpensNone) {
    // One metre short of the first box: the run is still accepted and the game-over event raised,
    // but the chain ends without a panel or a claim.
    Result(499);
    Click("UIRoot/Center/FeiJiBattleResultPanel/slideClip/GroupContainer/btnLevel");
    Receive2004({{"gold", 1}});
    EXPECT_EQ(GameOvers(), 1);
    EXPECT_FALSE(IsOpen(PANEL_ID::FeiJiBoxPanel));
    EXPECT_TRUE(Sent(2013).empty());
}

TEST_F(FeiJiResultTest, RankingHint) {
    const struct {
        const char* name;
        json list;
        const char* sprite;
        const char* shown;
        const char* icon;
    } cases[] = {
        {"empty ranking", json::array(), "babang", "我自己", "hero11"},
        {"nobody farther", json::array({Ranked("a", 100, 22, "甲"), Ranked("r1", 900, 11, "我自己")}), "babang", "我自己",
         "hero11"},
        // Walking from the end: the last farther player is the closest one to overtake.
        {"farther players", json::array({Ranked("a", 900, 22, "[ff0000]甲[-]"), Ranked("b", 600, 33, "乙"), Ranked("c", 100, 22, "丙")}),
         "jijiangchaoyue", "乙", "hero33"},
    };
    for (const auto& c : cases) {
        // The first answer arrives before the panel exists, so the player to overtake can be
        // picked when it opens. The hint stays hidden until a second answer reaches the open
        // panel.
        Ranking(c.list);
        FeiJiBattleResultPanel* p = Result(500);
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->txtName->gameObject()->activeSelf()) << c.name;
        Ranking(c.list);
        // With a run of 500, the entry at 900 under the player's own name does not count as
        // someone to overtake. Among other players at 900 and 600, the one at 600 is shown.
        EXPECT_EQ(p->imgDi->spriteName(), c.sprite) << c.name;
        EXPECT_EQ(p->txtName->text(), c.shown) << c.name;
        EXPECT_NE(p->texIcon->texture().find(c.icon), std::string::npos) << c.name;
        ui->Destroy(PANEL_ID::FeiJiBattleResultPanel);
        Frame();
    }
}

TEST_F(FeiJiResultTest, ARankingAnswerRoutedBeforeThePanelStartsStillShowsTheHint) {
    plat::GameObject* go = ui->Create(PANEL_ID::FeiJiBattleResultPanel);
    ASSERT_NE(go, nullptr);
    FeiJiBattlePanel::createResult(go, 500, 2, 1);
    ASSERT_EQ(Sent(2017).size(), 1u);
    // A fast server: the answer is routed in the frame that opened the panel, before its start step.
    const json list = json::array({Ranked("b", 600, 33, "乙")});
    game().dataPool->AddServerData(json{{"pd", FeiJiDataPool::kPd}, {"dataMap", {{"code", 1}, {"pktId", 2017}, {"roleList", list}}}}.dump());
    // The data pool is updated by hand without a frame, so the answer is handled while the panel
    // has not started. Calling Frame first would start the panel and miss the case.
    game().dataPool->Update();
    Frame();
    FeiJiBattleResultPanel* p = go->GetComponent<FeiJiBattleResultPanel>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->txtName->gameObject()->activeSelf());
    EXPECT_EQ(p->imgDi->spriteName(), "jijiangchaoyue");
    EXPECT_EQ(p->txtName->text(), "乙");
}

TEST_F(FeiJiResultTest, TheHintKeepsThePlayerPickedAtOpeningAndRedrawsOnEachAnswer) {
    Ranking(json::array({Ranked("a", 900, 22, "甲"), Ranked("b", 600, 33, "乙")}));
    FeiJiBattleResultPanel* p = Result(500);
    ASSERT_NE(p, nullptr);
    // The player picked at opening is missing from this answer and a new one at 700 is nearer than
    // 900, yet the shown name stays.
    Ranking(json::array({Ranked("a", 900, 22, "甲"), Ranked("c", 700, 22, "丙")}));
    EXPECT_EQ(p->txtName->text(), "乙");
    // When nobody in the answer is farther than 500, the hint falls back to the player's own name
    // in spite of the earlier pick.
    Ranking(json::array({Ranked("a", 400, 22, "甲")}));
    EXPECT_EQ(p->imgDi->spriteName(), "babang");
    EXPECT_EQ(p->txtName->text(), "我自己");
    // A name is shown as written, never as colour markup.
    Ranking(json::array({Ranked("b", 600, 33, "[ff0000]乙[-]")}));
    EXPECT_FALSE(p->txtName->supportEncoding());
}

} // namespace
