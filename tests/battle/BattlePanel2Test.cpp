#include "BattleFixture.h"

#include "core/FeatureRegistry.h"
#include "battle/BattleFeature.h"
#include "battle/replay/BattlePanel.h"
#include "battle/replay/BossHpBar.h"
#include "battle/screens/BattlePanel2.h"
#include "battle/screens/BattleSpeedComponent.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "platform/widgets/UILabel.h"
#include "support/RegisterFeatures.h"

using namespace rec;

namespace {

constexpr const char* kPanel = "UIRoot/Center/BattlePanel2";

class BattlePanel2Test : public BattleFixture {
protected:
    BattlePanel2Test() {
        GameMain::CurLoadLevelName = runtime().activeSceneName();
        testsupport::RegisterFeatures({{"battle", &RegisterBattleFeature}});
        pool().hooks.guajiLevel = [this] { return level; };
        EventCenter::instance->AddListener(GameEventTypeDefine::WuJinLianXu, CallBackFunctionWithObject::Keyed(this, 1, [this](const EventParam& p) {
                                               lianXu.push_back(std::any_cast<bool>(p));
                                           }));
    }
    ~BattlePanel2Test() override { GameMain::CurLoadLevelName.clear(); }

    DataPool& pool() { return *game().dataPool; }
    // The record arrives as the server sends it; the battle layer opens the panel.
    BattlePanel2* Arrive(const json& record) {
        pool().AddServerData(record.dump());
        Frame(kStep);
        start = Now();
        plat::GameObject* go = runtime().FindByPath(kPanel);
        return go ? go->GetComponent<BattlePanel2>() : nullptr;
    }
    std::string Text(const std::string& path) { return driver.LabelText(std::string(kPanel) + "/" + path); }
    plat::GameObject* At(const std::string& path) { return runtime().FindByPath(std::string(kPanel) + "/" + path); }
    static std::vector<json> Attacks(int n) {
        std::vector<json> rounds;
        for (int i = 0; i < n; ++i) rounds.push_back(Round({Act(1, 0, 61000001, {Change(2, 0, {1}, {1})})}));
        return rounds;
    }

    int level = 0;
    std::vector<bool> lianXu;
};

} // namespace

// The oldest record that no other screen replays opens the panel; a campaign record stays
// queued for the campaign. A sparring battle shows its title, a banner each round and the skip
// button from round 2; the skip ends the replay, and a skip after the end does nothing.
TEST_F(BattlePanel2Test, ASparringRecordOpensThePanelWithTitleBannersAndSkip) {
    pool().AddServerData(Record(1, Attacks(1)).dump());
    BattlePanel2* panel = Arrive(Record(10, Attacks(4)));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(pool().battleModels.size(), 1u);
    EXPECT_EQ(pool().battleModels[0]->battleType, 1);
    EXPECT_EQ(panel->type, 10);
    EXPECT_EQ(Text("hud/top/imgMap"), "好友切磋");
    EXPECT_TRUE(pool().inFuBenBattle);
    EXPECT_FALSE(At("hud/bottom/btnSkip")->activeSelf());
    while (When("ShowBattleRound 10|2") < 0 && Now() - start < 5) Frame(kStep);
    Frame(kStep);
    EXPECT_EQ(At("hud/groupRound")->childCount(), 2u);
    EXPECT_EQ(At("hud/bottom/btnSkip")->localPosition(), (plat::Vec3{0, -800, 0}));
    EXPECT_TRUE(At("hud/bottom/btnSkip")->activeSelf());
    EXPECT_FALSE(At("hud/bottom/imgZhanDouZhong")->activeSelf());
    ASSERT_TRUE(driver.Click(std::string(kPanel) + "/hud/bottom/btnSkip")) << driver.lastError();
    EXPECT_EQ(Count("WaitResuet"), 1);
    EXPECT_FALSE(At("hud/bottom/btnSkip")->activeSelf());
    panel->BtnClick(At("hud/bottom/btnSkip"));
    Run(2);
    EXPECT_EQ(Count("WaitResuet"), 1);
    EXPECT_EQ(When("ShowBattleRound 10|3"), -1);
    ui->Destroy(PANEL_ID::BattlePanel2);
    Run(1);
    EXPECT_FALSE(pool().inFuBenBattle);
}

// Speed clicks within a maximum of 3 (idle level 40): 2, 3, 1, 2, each stored for the role and
// each setting the replay factor to speed + 1.
TEST_F(BattlePanel2Test, SpeedClicksCycleWithinTheMaximumAndAreStored) {
    level = 40;
    Arrive(Record(10, Attacks(1)));
    Frame();
    for (int want : {2, 3, 1, 2}) {
        ASSERT_TRUE(driver.Click(std::string(kPanel) + "/hud/speed/txtBattleSpeed")) << driver.lastError();
        EXPECT_EQ(Text("hud/speed/txtBattleSpeed"), std::to_string(want));
        EXPECT_EQ(localStorage::getItem("10001nowBattleSpeed"), std::to_string(want));
        EXPECT_EQ(BattlePanel::timeScale, float(want + 1));
    }
    level = 10;
    Run(2); // the replay has ended; closing its result screen closes the panel
    ASSERT_TRUE(driver.Click("UIRoot/Center/BattleResultPanel/Mask")) << driver.lastError();
    Frame();
    Arrive(Record(10, Attacks(1)));
    EXPECT_FALSE(At("hud/speed/txtBattleSpeed")->activeSelf());
}

// The endless tower's continuous run: the cancel button counts the runs left, stands beside the
// skip button from round 2, and ends the run when pressed.
TEST_F(BattlePanel2Test, TheTowerRunsCancelButtonCountsAndMovesBesideTheSkip) {
    pool().uiData->wujinTiaoZhan10 = 5;
    json record = Record(3, Attacks(3));
    record["b"] = 25;
    Arrive(record);
    EXPECT_EQ(Text("hud/top/imgMap"), "25层");
    EXPECT_EQ(Text("hud/bottom/btnLianXuTiaoZhanCancel/numLianXu"), "(4) 取消");
    EXPECT_EQ(At("hud/bottom/btnLianXuTiaoZhanCancel")->localPosition(), (plat::Vec3{0, -800, 0}));
    EXPECT_TRUE(At("hud/groupBuff")->activeSelf());
    while (When("ShowBattleRound 3|2") < 0 && Now() - start < 5) Frame(kStep);
    EXPECT_EQ(At("hud/bottom/btnSkip")->localPosition(), (plat::Vec3{87, -800, 0}));
    EXPECT_EQ(At("hud/bottom/btnLianXuTiaoZhanCancel")->localPosition(), (plat::Vec3{-87, -800, 0}));
    Frame();
    ASSERT_TRUE(driver.Click(std::string(kPanel) + "/hud/bottom/btnLianXuTiaoZhanCancel")) << driver.lastError();
    EXPECT_EQ(pool().uiData->wujinTiaoZhan10, 0);
    EXPECT_EQ(lianXu, std::vector<bool>{false});
    EXPECT_EQ(ui->tips, std::vector<std::string>{"结束连续挑战"});
    EXPECT_EQ(At("hud/bottom/btnSkip")->localPosition(), (plat::Vec3{0, -800, 0}));
}

TEST_F(BattlePanel2Test, OpeningEndsACampaignContinuousChallenge) {
    pool().lianXuTiaoZhanTime = 7;
    Arrive(Record(2, Attacks(1)));
    Frame();
    EXPECT_EQ(ui->tips, std::vector<std::string>{"主线战斗连续挑战取消"});
    EXPECT_EQ(pool().lianXuTiaoZhanTime, -1);
}

// A boss event of 12,000,000 start HP: the first HP event of the boss builds the gauge with one
// bar per 500,000 HP in percent mode.
TEST_F(BattlePanel2Test, ABossEventBuildsItsGaugeAtTheFirstHpEvent) {
    json record = Record(8, Attacks(1), {}, {Hero(0, 81000042, 12000000, 12000000, 12000000)});
    record["battleLog"]["roundMps"][0]["cells"][0]["enemys"][0]["changeHps"] = {600000};
    BattlePanel2* panel = Arrive(record);
    Run(1);
    BossHpBar* bar = panel->bossHp.Get();
    ASSERT_TRUE(panel->ifCreateHp);
    EXPECT_EQ(bar->barNum, 24);
    EXPECT_TRUE(bar->ifPercent);
    EXPECT_EQ(bar->txtHp->text(), "95%");
    EXPECT_EQ(Text("hud/top/imgMap"), "BOSS来袭");
}

// The speed button of other templates follows the same table and cycle, and only its own object
// clicks it.
TEST_F(BattlePanel2Test, TheSpeedButtonComponentCyclesAsThePanelDoes) {
    level = 11; // maximum 2
    plat::GameObject* go = runtime().Create("speed", stage);
    auto* container = go->AddComponent<plat::UISprite>();
    container->SetDimensions(120, 40);
    auto* speed = go->AddComponent<BattleSpeedComponent>();
    speed->container = container;
    speed->txtX = runtime().Create("x", go)->AddComponent<plat::UILabel>();
    speed->txtBattleSpeed = runtime().Create("n", go)->AddComponent<plat::UILabel>();
    Frame();
    EXPECT_EQ(speed->maxSpeed, 2);
    EXPECT_TRUE(go->activeSelf());
    speed->BtnClick(stage);
    EXPECT_EQ(pool().uiData->nowBattleSpeed, 1);
    for (int want : {2, 1, 2}) {
        speed->BtnClick(go);
        EXPECT_EQ(speed->txtBattleSpeed->text(), std::to_string(want));
        EXPECT_EQ(localStorage::getItem("10001nowBattleSpeed"), std::to_string(want));
    }
}

// The tower's backdrop takes its floor mod 10, kept non-negative for a floor below 0.
TEST_F(BattlePanel2Test, TheTowerBackdropFollowsItsFloor) {
    for (auto [floor, bg] : {std::pair{37, "gamelevelMap/wujinMAP/wujinFB7"}, {-3, "gamelevelMap/wujinMAP/wujinFB7"}}) {
        json record = Record(3, {});
        record["b"] = floor;
        BattlePanel2* panel = Arrive(record);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->imgBg->texture(), bg);
    }
}
