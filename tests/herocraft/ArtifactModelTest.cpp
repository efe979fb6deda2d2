/*
 * Checks how the artifact and awakening models take in server messages and what other screens then
 * read from them. Most tests feed JSON through the fixture's Receive helpers and inspect the
 * model's fields, or the hooks and hub reads that other features use; two others fill a bare
 * ShenQiVo or query the model directly. Requests go the other way: a panel is opened, its action
 * is triggered and the recorded session text is examined. Messages build on the state left by the
 * ones before them, so the order inside a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ArtifactFixture.h"
#include "battle/lineup/BuZhenPanelHooks.h"
#include "core/Opcodes.h"
#include "hero/attr/HeroAttrHooks.h"
#include "herocraft/artifact/ShenQiConfirmPanel.h"
#include "herocraft/artifact/ShenQiMainPanel.h"
#include "herocraft/artifact/ShenQiModel.h"
#include "herocraft/awaken/JueXingModel.h"
#include "herocraft/split/ChaiJiePanel.h"
#include "hub/HubReads.h"

namespace {

using nlohmann::json;

// A record keeps the slot it got on first arrival. The second message names 10003 before 10001,
// yet 10001 stays at index 0 and 10003 lands at index 2. The element whose "b" is a string is
// dropped and logged without costing the rest of its message.
TEST_F(ArtifactTest, AnArtifactMessageUpdatesKnownRecordsInPlaceAndAppendsNewOnes) {
    ReceiveShenQi({Vo(10001, {{35, 5}}), Vo(10002, {{6, 7}})});
    ReceiveShenQi({Vo(10003, {}), Vo(10001, {{9, 12}, {6, 3}}, 4, 40), json{{"a", 10004}, {"b", "x"}}});
    ASSERT_EQ(model().shenqis.size(), 3u);
    EXPECT_EQ(model().shenqis[0].id, 10001);
    EXPECT_EQ(model().shenqis[0].attType1, 9);
    EXPECT_EQ(model().shenqis[0].level1, 12);
    EXPECT_EQ(model().shenqis[0].level2, 3);
    EXPECT_EQ(model().shenqis[0].level, 4);
    EXPECT_EQ(model().shenqis[0].exp, 40);
    EXPECT_EQ(model().shenqis[1].id, 10002);
    EXPECT_EQ(model().shenqis[2].id, 10003);
    EXPECT_EQ(model().GetShenQi(10004), nullptr);
    EXPECT_TRUE(log.Contains("pd 1095: an artifact that does not read skipped"));
}

TEST_F(ArtifactTest, TheTaskMessageReplacesTheRowsAndMinusOneMeansNone) {
    // Each pair is a task id and its progress. GetActive looks a row up by that id, not by index,
    // so {2, 1} is found under 2 with num 1.
    ReceiveTask(10001, {{1, 4}, {2, 1}});
    ASSERT_NE(model().GetActive(2), nullptr);
    EXPECT_EQ(model().GetActive(2)->num, 1);
    ReceiveTask(-1, {});
    EXPECT_EQ(model().id, -1);
    EXPECT_TRUE(model().tasks.empty());
    EXPECT_EQ(model().GetActive(1), nullptr);
    // Without an id the message is refused whole.
    Receive(json{{"pd", ShenQiModel::kTaskPd}, {"tasks", {{{"a", 1}, {"b", 1}}}}});
    EXPECT_TRUE(model().tasks.empty());
}

TEST_F(ArtifactTest, TheMainRoleMessageOverwritesAllThreeAndFillsWhatAShortOneHolds) {
    Receive(json{{"pd", ShenQiModel::kMainPd}, {"nowUseId", 2}, {"shenqis", {Vo(1, {{6, 9}}, 3, 30), Vo(2, {{9, 8}}, 2), Vo(3, {{35, 7}}, 1)}}});
    EXPECT_EQ(model().nowUseId, 2);
    EXPECT_EQ(model().mainSq3.level1, 7);
    // The zeros are deliberate: level 3 and exp 30 must be overwritten by 0, not kept as if the
    // values were absent. The third element carries no components, which takes mainSq3.level1 from
    // 7 to 1.
    Receive(json{{"pd", ShenQiModel::kMainPd}, {"nowUseId", 1}, {"shenqis", {Vo(1, {{11, 2}}, 0, 0), Vo(2, {}, 0), Vo(3, {}, 0)}}});
    EXPECT_EQ(model().mainSq1.attType1, 11);
    EXPECT_EQ(model().mainSq1.level, 0);
    EXPECT_EQ(model().mainSq1.exp, 0);
    EXPECT_EQ(model().mainSq3.level1, 1);
    // One element instead of three is still applied: nowUseId and mainSq1 change, and the shortage
    // goes to the log.
    Receive(json{{"pd", ShenQiModel::kMainPd}, {"nowUseId", 3}, {"shenqis", {Vo(1, {{36, 4}})}}});
    EXPECT_EQ(model().nowUseId, 3);
    EXPECT_EQ(model().mainSq1.attType1, 36);
    EXPECT_EQ(model().mainSq2.level, 0);
    EXPECT_TRUE(log.Contains("pd 1103: 1 main-role artifacts of three"));
}

// Positions count from 1, up to 3 for the main role's artifacts and up to 4 for the components of
// one artifact. Outside that, the artifact query gives null and the component queries give 0.
// GetMainShenqi hands out the address of the model's own member, not a copy.
TEST_F(ArtifactTest, QueriesAnswerNothingOutsideTheirRange) {
    EXPECT_EQ(model().GetMainShenqi(0), nullptr);
    EXPECT_EQ(model().GetMainShenqi(4), nullptr);
    EXPECT_EQ(model().GetMainShenqi(2), &model().mainSq2);
    ShenQiVo vo;
    vo.attType1 = 6;
    vo.level4 = 9;
    EXPECT_EQ(vo.GetTypeByPos(0), 0);
    EXPECT_EQ(vo.GetTypeByPos(5), 0);
    EXPECT_EQ(vo.GetLevelByPos(0), 0);
    EXPECT_EQ(vo.GetLevelByPos(5), 0);
    EXPECT_EQ(vo.GetTypeByPos(1), 6);
    EXPECT_EQ(vo.GetLevelByPos(4), 9);
}

// The level is an inclusive threshold. Type 6 sits at 12, 9 and 10, so at level 10 two components
// count, which satisfies a need of 2 but not of 3. The type 35 component at 50 meets 50 and fails
// 51.
TEST_F(ArtifactTest, ABonusTierCountsComponentsOfTheTypeAtTheLevel) {
    ShenQiVo vo;
    ASSERT_TRUE(vo.Update(Vo(5, {{6, 12}, {6, 9}, {35, 50}, {6, 10}})));
    EXPECT_TRUE(vo.IfShuXingAdd(6, 10, 2));
    EXPECT_FALSE(vo.IfShuXingAdd(6, 10, 3));
    EXPECT_TRUE(vo.IfShuXingAdd(35, 50, 1));
    EXPECT_FALSE(vo.IfShuXingAdd(35, 51, 1));
}

TEST_F(ArtifactTest, RequestsCarryAllFiveKeysAfterTheBaseOnes) {
    AddHeroRow(10001);
    auto* confirm = Open<ShenQiConfirmPanel>(PANEL_ID::ShenQiConfirmPanel);
    ASSERT_NE(confirm, nullptr);
    confirm->Create(10001);
    Click("UIRoot/Center/ShenQiConfirmPanel/Window/btnOK");
    ASSERT_EQ(session().Requests().size(), 1u);
    // The raw text is searched because a parsed json object sorts its keys, and the order of the
    // keys is what matters here. The closing brace in the pattern also proves that nothing follows
    // "num".
    const std::string& text = session().Requests()[0];
    const size_t base = text.find("\"pIn\"");
    const size_t body = text.find("\"operate\":1,\"heroTemplateId\":10001,\"pos\":0,\"sqId\":1,\"num\":1}");
    EXPECT_NE(body, std::string::npos) << text;
    EXPECT_LT(base, body) << text;
    // Cleared so that the count below covers the change request alone.
    session().ClearRequests();

    ReceiveMain(1);
    auto* main = Open<ShenQiMainPanel>(PANEL_ID::ShenQiMainPanel);
    ASSERT_NE(main, nullptr);
    // The choice is set and confirmed directly, without the dialog that btnUse would raise. The
    // request takes sqId from nowChoose and names the main role, 80000001, as the hero.
    main->nowChoose = 2;
    main->OnChangeConfirm();
    ASSERT_EQ(Sent(266).size(), 1u);
    EXPECT_EQ(Sent(266)[0]["operate"], 6);
    EXPECT_EQ(Sent(266)[0]["sqId"], 2);
    EXPECT_EQ(Sent(266)[0]["heroTemplateId"], 80000001);
}

TEST_F(ArtifactTest, TheAwakeningReadersAgreeAfterAMessage) {
    // The id is the hero whose awakening is in progress, while the list holds those already
    // awakened. That is why 10002 is reported by BeingAwakened but not by IsJueXing.
    ReceiveJueXing(10002, 60001, 3, {10001});
    EXPECT_TRUE(HeroAttrHooks::IsJueXing(10001));
    EXPECT_FALSE(HeroAttrHooks::IsJueXing(10002));
    EXPECT_TRUE(HeroAttrHooks::AnyJueXing());
    ASSERT_TRUE(BuZhenPanelHooks::hooks.awakened);
    const std::vector<int32_t> lineUp = BuZhenPanelHooks::hooks.awakened();
    EXPECT_NE(std::find(lineUp.begin(), lineUp.end(), 10001), lineUp.end());
    EXPECT_EQ(ChaiJiePanel::BeingAwakened(), 10002);
    const auto& reads = HubReads::Get().jueXing;
    ASSERT_TRUE(reads);
    EXPECT_EQ(reads->heros, std::vector<int32_t>{10001});
    EXPECT_EQ(reads->id, 10002);
    ASSERT_EQ(reads->tasks.size(), 1u);
    EXPECT_EQ(reads->tasks[0].num, 3);

    // The task record is updated in place; a message without "heros" changes nothing.
    Receive(json{{"pd", Opcodes::RESPONSE_JUEXING}, {"task", {{"a", 60001}, {"b", 4}}}, {"id", -1}});
    EXPECT_EQ(awaken().task.num, 3);
    EXPECT_EQ(awaken().id, 10002);
    // An id of -1 means no awakening is running, and BeingAwakened turns it into 0 for its
    // callers.
    ReceiveJueXing(-1, 60001, 5, {});
    EXPECT_FALSE(HeroAttrHooks::AnyJueXing());
    EXPECT_EQ(ChaiJiePanel::BeingAwakened(), 0);
}

TEST_F(ArtifactTest, TheRedDotsSeeTheArtifactsTheTaskAndTheMainRoleInUse) {
    ReceiveShenQi({Vo(10001, {})});
    ReceiveTask(10002, {{1, 3}});
    ReceiveMain(2);
    const auto& reads = HubReads::Get().shenQi;
    ASSERT_TRUE(reads);
    EXPECT_EQ(reads->id, 10002);
    ASSERT_EQ(reads->tasks.size(), 1u);
    EXPECT_EQ(reads->tasks[0].num, 3);
    EXPECT_EQ(reads->nowUseId, 2);
    // Hero 10002 has a task but no artifact, so it is not owned. The main role's id stands in the
    // list although no artifact message named it, since one of its three is in use.
    EXPECT_EQ(reads->owned, (std::vector<int32_t>{10001, 80000001}));
}

} // namespace
