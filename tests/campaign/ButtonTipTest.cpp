#include "GuideFixture.h"

#include "battle/screens/BattleResultPanel.h"
#include "campaign/guide/GuideIconFlyPanel.h"
#include "campaign/guide/GuideIconFlyPanelHooks.h"
#include "campaign/guide/GuideTipRule.h"
#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/OwnedService.h"
#include "core/UIDataModel.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/runtime/NamedAssets.h"
#include "startup/config/StaticGuideTipPool.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/OpenSystemModel.h"

namespace {

class ButtonTipTest : public GuideFixture {
protected:
    ButtonTipTest() {
        Rows(tables.staticGuideTipPool, {"50,再来一次,10,50", "61,英雄,10", "62,阵容,10", "71,商店,10",
                                         "3,去看看,5,0,,3,icon_hero,英雄开启", "7,别处,5,0,,7,icon_x,别处开启",
                                         "8,一次,10,0,,0,,,hi,bye"});
        anchor = runtime().Create("anchor", ui->center.Get());
        GuideIconFlyPanelHooks::hooks.tabIcon = [this](int tab) -> plat::GameObject* {
            flownTo.push_back(tab);
            return tabIcon;
        };
        tabIcon = runtime().Create("tab3", ui->center.Get());
        tabIcon->SetLocalPosition({100, -560, 0});
    }

    OpenSystemModel& Model() { return *game().dataPool->openSystemModel; }
    GuideTipPanel* Tip(int id) { return GuideTipPanel::At(anchor, id); }
    bool Shown(int id) { return Tip(id)->gameObject()->activeSelf(); }
    BattleResultPanel* Result(bool win) {
        auto* p = ui->Create(PANEL_ID::BattleResultPanel)->GetComponent<BattleResultPanel>();
        p->Create(win, 1);
        Frame();
        return p;
    }

    plat::GameObject* anchor = nullptr;
    plat::GameObject* tabIcon = nullptr;
    std::vector<int> flownTo;
};

} // namespace

// Tips 1 to 61 and 70 to 72 show at any progress, the rest only for a young role; a tip shows
// once the idle level is above its level and until it is seen.
TEST(GuideTipRuleTest, Eligibility) {
    struct Case {
        int id, level, guaji, zhuanshen;
        std::vector<int32_t> seen;
        bool shown;
    };
    const Case cases[] = {
        {62, 10, 200, 0, {}, false}, {61, 10, 200, 0, {}, true}, {71, 10, 200, 0, {}, true},
        {72, 10, 500, 3, {}, true},  {73, 10, 199, 0, {}, true}, {73, 10, 150, 1, {}, false},
        {62, 10, 199, 0, {}, true},  {5, 20, 20, 0, {}, false},  {5, 20, 21, 0, {}, true},
        {5, 1, 21, 0, {4, 5}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GuideTipRule::Eligible(c.id, c.level, c.guaji, c.zhuanshen, c.seen), c.shown)
            << "tip " << c.id << " at " << c.guaji << "/" << c.zhuanshen;
}

// A tip placed at an anchor follows the rule: hidden at its level, shown one level above; a
// press marks it seen, reports a one-time tip at once and hides it.
TEST_F(ButtonTipTest, AnchorTipShowsAboveItsLevelAndReportsAPress) {
    guaji = 10;
    EXPECT_FALSE(GuideTipPanel::ShowAt(anchor, 8));
    EXPECT_FALSE(Shown(8));
    guaji = 11;
    EXPECT_TRUE(GuideTipPanel::ShowAt(anchor, 8));
    EXPECT_TRUE(Shown(8));
    EXPECT_EQ(Tip(8), GuideTipPanel::At(anchor, 8)); // one tip per id at an anchor
    GuideTipPanel::ClickAt(anchor, 8);
    EXPECT_FALSE(Shown(8));
    ASSERT_EQ(Sent(248).size(), 1u);
    EXPECT_EQ(Sent(248)[0]["id"], 8);
    EXPECT_EQ(Model().openBtns, std::vector<int32_t>{8});
    GuideTipPanel::ClickAt(anchor, 8); // hidden: ignored
    EXPECT_EQ(Sent(248).size(), 1u);
    EXPECT_FALSE(GuideTipPanel::ShowAt(anchor, 8));
    EXPECT_FALSE(GuideTipPanel::ShowAt(anchor, 999)); // no row
}

// A repeat tip pressed below its repeat level waits; a lost battle at or below that level shows
// it again; the first result screen above the level reports it.
TEST_F(ButtonTipTest, RepeatTipIsReportedOnlyPastItsRepeatLevel) {
    guaji = 40;
    ASSERT_TRUE(Tip(50)->CheckActive());
    Tip(50)->ClickTip();
    EXPECT_TRUE(Sent(248).empty());
    EXPECT_EQ(Model().openBtnsTemp, std::vector<int32_t>{50});
    EXPECT_FALSE(Tip(50)->CheckActive());

    guaji = 45;
    Result(false);
    EXPECT_TRUE(Tip(50)->CheckActive());
    EXPECT_TRUE(Sent(248).empty());
    ui->Destroy(PANEL_ID::BattleResultPanel);
    Frames(60);

    Tip(50)->ClickTip();
    guaji = 51;
    Result(true);
    ASSERT_EQ(Sent(248).size(), 1u);
    EXPECT_EQ(Sent(248)[0]["id"], 50);
    EXPECT_TRUE(Model().openBtnsTemp.empty());
}

// A tip with a fly-in waits hidden until a result screen or story closes with none of them left
// open; then it flies to its tab and shows, and next time it shows directly.
TEST_F(ButtonTipTest, FlyInWaitsForTheLastResultOrStoryToClose) {
    guaji = 10;
    ui->Create(PANEL_ID::BattleResultPanel)->GetComponent<BattleResultPanel>()->Create(true, 1);
    ui->Create(PANEL_ID::JuQingDialogPanel);
    Frame();
    EXPECT_TRUE(Tip(3)->CheckActive());
    EXPECT_FALSE(Shown(3));
    ui->Destroy(PANEL_ID::BattleResultPanel);
    Frames(60); // the dialog is still open
    EXPECT_FALSE(Shown(3));
    EXPECT_TRUE(flownTo.empty());
    ui->Destroy(PANEL_ID::JuQingDialogPanel);
    Frames(2);
    EXPECT_TRUE(Shown(3));
    EXPECT_EQ(flownTo, std::vector<int>{3});
    EXPECT_NE(Panel(PANEL_ID::GuideIconFlyPanel), nullptr);
    EXPECT_EQ(Model().openBtnsFirstId, std::vector<int32_t>{3});
    Tip(3)->SetShown(false);
    EXPECT_TRUE(Tip(3)->CheckActive());
    EXPECT_TRUE(Shown(3));
    Advance(2.0); // the fly panel closes after its delay
    EXPECT_EQ(Panel(PANEL_ID::GuideIconFlyPanel), nullptr);
}

// A fly-in row aimed at no known place closes the fly panel at once.
TEST_F(ButtonTipTest, FlyInToAnUnknownPlaceClosesAtOnce) {
    auto* fly = ui->Create(PANEL_ID::GuideIconFlyPanel)->GetComponent<GuideIconFlyPanel>();
    fly->Create(*tables.staticGuideTipPool->GetStaticDataVo(7));
    EXPECT_EQ(Panel(PANEL_ID::GuideIconFlyPanel), nullptr);
}

// One guide voice at a time: a second stops the first.
TEST_F(ButtonTipTest, SecondVoiceStopsTheFirst) {
    plat::NullAudioBackend backend;
    plat::AudioBackend::Install(&backend);
    plat::NamedAssets<plat::AudioClip>::SetLoader(
        [](const std::string& path) { return plat::AudioClip::Silent(path, 5.0f); });
    plat::GameObject* obj = runtime().Create("Audio");
    auto* channel = runtime().Create("yinxiao1", obj)->AddComponent<plat::AudioSource>();
    auto* manager = obj->AddComponent<AudioManager>();
    manager->yinxiaoSource = {channel};
    Frame();
    GuideTipPanel::PlayGuideAudio("GuideTip/", "dianjitiaozhanboss");
    auto first = game().dataPool->uiData->guideClip;
    ASSERT_NE(first, nullptr);
    GuideTipPanel::PlayGuideAudio("GuideTip/", "2beisukaiqi");
    ASSERT_NE(game().dataPool->uiData->guideClip, first);
    int playingFirst = 0;
    for (auto& ch : manager->yinxiaoSource)
        if (ch && ch->isPlaying() && ch->clipShared() == first) ++playingFirst;
    EXPECT_EQ(playingFirst, 0);
    EXPECT_EQ(backend.Plays().size(), 2u);
    runtime().Destroy(obj);
    Frame();
    plat::AudioBackend::Install(nullptr);
    plat::NamedAssets<plat::AudioClip>::Clear();
}

// A press while the link is down is not kept for later: the server never hears of it, and the
// next login's list (without it) shows the tip again.
TEST_F(ButtonTipTest, PressWhileDisconnectedIsDroppedAndShowsAgainAfterLogin) {
    guaji = 11;
    session().Fail();
    Frame();
    ASSERT_TRUE(Tip(8)->CheckActive());
    Tip(8)->ClickTip();
    EXPECT_TRUE(Sent(248).empty());
    // A new login starts a new player-data root; the server's list does not hold the tip.
    game().dataPool->openSystemModel = MakeOwnedService<OpenSystemModel>();
    Model().Update(nlohmann::json::parse(R"({"pd":1081,"openIds":[],"guankaIds":[],"openBtns":[61]})"));
    EXPECT_TRUE(Tip(8)->CheckActive());
    EXPECT_TRUE(Sent(248).empty());
}
