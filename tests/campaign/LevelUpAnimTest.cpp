/*
 * Checks the panel that counts up a rise in power, from the line-up model that triggers it to the
 * number, the attribute rows and the closing. Hero and line-up messages go straight into the data
 * pool; the model compares the new power with the stored one and opens the panel on a rise. Other
 * tests create the panel themselves or hand it a rise through ScreenKit, to look at the count-up
 * alone. Timing counts throughout: the number rolls first, settles within about 0.6 seconds and
 * the panel closes itself about a second after its start. The last test covers the level-up
 * request on a connected session.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>


#include "battle/lineup/BuZhenVo.h"
#include "battle/BattleFeature.h"
#include "campaign/level/LevelUpAnimPanel.h"
#include "campaign/level/LevelUpPacket.h"
#include "campaign/level/ShuXingUpTip.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "hero/HeroFeature.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/Widget.h"
#include "startup/config/AttributeVo.h"
#include "startup/config/StaticHeroPool.h"
#include "support/HeroRecords.h"
#include "support/PanelSceneTest.h"
#include "support/RegisterFeatures.h"
#include "ui/panels/args/LevelUpAnimArgs.h"
#include "ui/widgets/ScreenKit.h"

namespace {

using nlohmann::json;

// The line-up model with its heroes, and the overlays.
void RegisterLevelUp() {
    testsupport::RegisterFeatures({{"hero", &RegisterHeroFeature}, {"battle", &RegisterBattleFeature}});
    testsupport::RegisterComponents(ClientLayer::campaign());
}

// The power-rise panel over the line-up model on the shared scene (real tips and dialogs):
// heroes 1 (main role) and 2 on the main line-up.
class LevelUpAnimTest : public testsupport::PanelSceneTest<> {
protected:
    LevelUpAnimTest() : PanelSceneTest({.registerFeature = &RegisterLevelUp, .templatesAsAssets = true}) {
        ui->showTips = true;
        ui->answerConfirms = false;
        // A minimal template for the set tip, with its tween off. The test of a rise under an open
        // set tip needs nothing more than a panel with this id.
        files["UI/HeroPanel/TaoZhuangTipPanel"] =
            R"({"format":1,"root":{"name":"TaoZhuangTipPanel","components":[{"type":"UIPanel"},{"type":"BasePanel","panelIdString":"TaoZhuangTipPanel","useTween":false}]}})";
        // Rows for the two templates that Power gives to heroes 1 and 2.
        for (int id : {80000001, 10001}) testsupport::AddHeroRow(tables, id, "英雄").shortName = "英雄";
        testsupport::RegisterComponents(ClientLayer::campaign());
        // A frame of zero length lets the new scene start without moving any timer.
        Frame(0.0);
    }
    ~LevelUpAnimTest() override {
        EndSceneRoot();
    }

    static json Hero(int index, int tpl, int zhanli) { return testsupport::HeroRecord(index, tpl, {{"zhanli", zhanli}}); }
    // Goes past the session and gives the message to the pool as text, so no connection is needed.
    void Push(const json& m) { game().dataPool->UpdateModels(m.dump()); }
    // The line-up's power becomes a + b through a hero push.
    void Power(int a, int b) { Push(testsupport::HeroesMessage({Hero(1, 80000001, a), Hero(2, 10001, b)}, 0)); }
    // Looks the panel up and does not create it; null means that no rise has opened it or that it
    // has closed.
    LevelUpAnimPanel* Open() {
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::LevelUpAnimPanel);
        return go ? go->GetComponent<LevelUpAnimPanel>() : nullptr;
    }
    BuZhenVo& Vo() { return *game().dataPool->buzhenVo; }
    void Run(double seconds) {
        // Steps whole frames until the sum reaches the time, so the run can overshoot by up to one
        // frame.
        for (double t = 0; t < seconds; t += kFrame) Frame();
    }
};

} // namespace

TEST_F(LevelUpAnimTest, RiseOpensThePanelAndALaterRiseAddsToIt) {
    // The heroes come before the line-up, so that placing them already finds their power: 600 +
    // 400 = 1000.
    Power(600, 400);
    // The list holds hero indexes by slot, and 0 is an empty slot.
    Push({{"pd", Opcodes::RESPONSE_BUZHEN}, {"buzhen", {1, 2, 0, 0, 0, 0}}, {"arys", json::array()}});
    // The first computation after a reset only stores the power.
    EXPECT_EQ(Vo().GetZhanLi(), 1000);
    EXPECT_EQ(Open(), nullptr);
    // 700 + 500 is 1200 against the stored 1000, so the panel opens with a rise of 200.
    Power(700, 500);
    LevelUpAnimPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->zhanli, 200);
    EXPECT_TRUE(panel->groupZhanLi->activeSelf());
    // 50 more arrives while the panel is up: the same panel stays and its rise becomes 200 + 50 =
    // 250.
    Power(700, 550);
    EXPECT_EQ(Open(), panel);
    EXPECT_EQ(panel->zhanli, 250);
    Run(0.6);
    EXPECT_EQ(panel->txtZhanLi->text(), "250");
    Run(0.6); // closes one second after the start, the added rise did not move it
    EXPECT_EQ(ui->GetPanelById(PANEL_ID::LevelUpAnimPanel), nullptr);
    EXPECT_EQ(Vo().GetZhanLi(), 1250);
}

TEST_F(LevelUpAnimTest, FallAndSetTipShowNothingButStoreThePower) {
    Power(700, 500);
    Push({{"pd", Opcodes::RESPONSE_BUZHEN}, {"buzhen", {1, 2, 0, 0, 0, 0}}, {"arys", json::array()}});
    // The power falls from 1200 to 1100. Nothing is shown, yet the lower value is stored and is
    // what the next change is measured against.
    Power(600, 500);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(Vo().GetZhanLi(), 1100);
    ASSERT_NE(ui->Create(PANEL_ID::TaoZhuangTipPanel), nullptr);
    ASSERT_NE(ui->GetPanelById(PANEL_ID::TaoZhuangTipPanel), nullptr);
    // A rise of 300 while the set tip is open: the panel stays away, but 1400 is stored all the
    // same.
    Power(900, 500);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(Vo().GetZhanLi(), 1400);
}

TEST_F(LevelUpAnimTest, RollingNumberKeepsTheDigitCountThenSettles) {
    // A fixed seed makes the random digits the same on each run.
    plat::Random::Shared().Seed(7);
    // Each case gives the final value and the range of numbers with as many digits: 4321 may roll
    // between 1000 and 9999. The largest int has ten digits, so its range ends at the value itself
    // and not at 9999999999.
    for (auto [value, low, high] : {std::tuple{4321, 1000, 9999}, {7, 1, 9}, {2147483647, 1000000000, 2147483647}}) {
        plat::GameObject* go = ui->Create(PANEL_ID::LevelUpAnimPanel);
        ASSERT_NE(go, nullptr);
        LevelUpAnimPanel* p = go->GetComponent<LevelUpAnimPanel>();
        p->StartTotalZhanLi(value);
        // These frames are still within the roll. The text is read as long long, so a number past
        // the int range would fail the comparison instead of throwing.
        for (int f = 0; f < 25; ++f) {
            Frame();
            const long long shown = std::stoll(p->txtZhanLi->text());
            EXPECT_GE(shown, low) << value;
            EXPECT_LE(shown, high) << value;
        }
        Run(0.1);
        EXPECT_EQ(p->txtZhanLi->text(), std::to_string(value));
        // Waits until the panel has closed itself, so that the next case begins with a new one.
        Run(1.0);
        ASSERT_EQ(ui->GetPanelById(PANEL_ID::LevelUpAnimPanel), nullptr);
    }
}

// Another feature hands the count-up a rise alone: the first opens and starts it, one more while
// it runs (started by the line-up or by a record) adds to it and starts nothing anew.
TEST_F(LevelUpAnimTest, ARiseRecordStartsTheCountUpOrAddsToTheOneThatRuns) {
    struct Case {
        bool startedByLineUp;
        int first, second;
    };
    // Both ways of starting must end at the plain sum, 1200 + 300 = 1500 and 1000 + 250 = 1250.
    for (const Case& c : {Case{false, 1200, 300}, Case{true, 1000, 250}}) {
        SCOPED_TRACE(c.startedByLineUp ? "started by the line-up" : "started by a record");
        LevelUpAnimPanel* p = nullptr;
        if (c.startedByLineUp) {
            plat::GameObject* go = ui->Create(PANEL_ID::LevelUpAnimPanel);
            p = go ? go->GetComponent<LevelUpAnimPanel>() : nullptr;
            ASSERT_TRUE(p);
            p->StartTotalZhanLi(c.first);
        } else {
            // Opening through the argument record also starts the count-up, which ifUpdate shows;
            // no StartTotalZhanLi call follows.
            plat::GameObject* go = ScreenKit::Open(LevelUpAnimArgs{c.first});
            p = go ? go->GetComponent<LevelUpAnimPanel>() : nullptr;
            ASSERT_TRUE(p);
            EXPECT_TRUE(p->ifUpdate);
        }
        // The second record must return the object that is already open, which proves that no
        // second panel was made.
        EXPECT_EQ(ScreenKit::Open(LevelUpAnimArgs{c.second}), p->gameObject());
        for (int f = 0; f < 25; ++f) Frame();
        Run(0.1);
        EXPECT_EQ(p->txtZhanLi->text(), std::to_string(c.first + c.second));
        Run(1.0);
        ASSERT_EQ(ui->GetPanelById(PANEL_ID::LevelUpAnimPanel), nullptr);
    }
}

TEST_F(LevelUpAnimTest, AttributeRowsStackUnderTheCountUp) {
    plat::GameObject* go = ui->Create(PANEL_ID::LevelUpAnimPanel);
    ASSERT_NE(go, nullptr);
    LevelUpAnimPanel* p = go->GetComponent<LevelUpAnimPanel>();
    p->StartTotalZhanLi(1200);
    p->AddTotal(300);
    // The attributes follow the count-up, and the order given is the order of the rows.
    p->CreateShuXing({{12, 5.7}, {1, 5}, {35, 40}});
    std::vector<ShuXingUpTip*> rows;
    // Collects the children that carry the row component, in child order, and passes over others.
    for (const auto& c : p->tsShuXing->gameObject()->children())
        if (auto* t = c->GetComponent<ShuXingUpTip>()) rows.push_back(t);
    ASSERT_EQ(rows.size(), 3u);
    // Rows go downwards in steps of 36, at 0, -36 and -72. Three of them make the height 108, and
    // the background is 73 higher, 181.
    for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(rows[i]->gameObject()->localPosition().y, -36.f * float(i));
    // The strip behind a row alternates: off for the first, on for the second.
    EXPECT_FALSE(rows[0]->bg->activeSelf());
    EXPECT_TRUE(rows[1]->bg->activeSelf());
    EXPECT_EQ(p->tsShuXing->height(), 108);
    EXPECT_EQ(p->shuxingBg->height(), 181);
    EXPECT_TRUE(p->shuxingBg->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(p->groupZhanLi->localPosition().y, 180.f);
    Run(0.6);
    // 5.7 is cut to 5, not rounded to 6, and attribute 12 is shown as a percentage while attribute
    // 1 is a plain number.
    EXPECT_EQ(rows[0]->txtNumber->text(), "+5%");
    EXPECT_EQ(rows[1]->txtNumber->text(), "+5");
    EXPECT_EQ(p->txtZhanLi->text(), "1500");
}

TEST_F(LevelUpAnimTest, LevelUpRequestCarriesItsKeys) {
    // The session has to be open before the packet is sent, hence the accept and the zero-length
    // frame first.
    Connect();
    session().AcceptOpen();
    Frame(0.0);
    LevelUpPacket pkt;
    pkt.recordId = 5;
    pkt.templateId = 10001;
    game().Send(pkt);
    const auto sent = session().RequestJson();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back()["pktId"], 24);
    EXPECT_EQ(sent.back()["recordId"], 5);
    // The test never sets num, so this 1 is the packet's default.
    EXPECT_EQ(sent.back()["num"], 1);
    EXPECT_EQ(sent.back()["templateId"], 10001);
}
