/*
 * Drives the campaign screen's button column, its boss button, its folding button group and the
 * weakening text through the shared campaign scene. A test pushes an idle level, opens the screen
 * and then either calls the view directly, clicks a button by its path, or fakes the closing event
 * of a panel. The effects are read from the view's fields, the pool, local storage and the panels
 * that are open. The level has to be pushed before the step that reacts to it, because the view
 * compares or recomputes only at that step.
 */
#include "CampaignFixture.h"

#include <algorithm>

#include "battle/screens/BattleResultPanel.h"
#include "campaign/guide/GuideIconFlyPanel.h"
#include "campaign/level/BossBtnState.h"
#include "campaign/level/GameLevelBtnFit.h"
#include "campaign/level/GameLevelBtnsView.h"
#include "campaign/level/GameLevelHooks.h"
#include "campaign/level/GameLevelPanel.h"
#include "campaign/level/KaTuBuffPanel.h"
#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/NamedAssets.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

namespace {

class GameLevelBtnsTest : public CampaignFixture {
protected:
    // The level is pushed before the screen opens, so the view starts from it. The result is null
    // when the screen, the node or the component is missing.
    GameLevelBtnsView* Open(int level) {
        PushFuben(level);
        GameLevelPanel* screen = OpenScreen();
        plat::GameObject* go = screen ? screen->gameObject()->Find("hud/btnsView") : nullptr;
        return go ? go->GetComponent<GameLevelBtnsView>() : nullptr;
    }
    // The closing of a panel of that class and id, as the panels announce it.
    template <class P>
    void Close(PANEL_ID id) {
        // The stand-alone object never goes through the UI manager. Listeners receive its
        // reference during CallEvent, so it is destroyed only afterwards, and the frame lets
        // whatever they opened start.
        plat::GameObject* go = runtime().Create("closed", center);
        go->AddComponent<P>()->intPanelId = ToInt(id);
        EventCenter::instance->CallEvent(GameEventTypeDefine::PnClose, plat::ObjRef(go));
        runtime().Destroy(go);
        Frame();
    }
};

TEST_F(GameLevelBtnsTest, FastestSpeedByIdleLevelOrRebirthRow) {
    GameLevelBtnsView* view = Open(10);
    ASSERT_TRUE(view);
    // The pairs sit on both sides of each step: speed 1 ends at level 10, 2 at 39, 3 at 200, 4 at
    // 600 and 5 at 1300. Level 40, for example, must already give 3.
    const std::pair<int, int> cases[] = {{10, 1}, {11, 2}, {39, 2}, {40, 3}, {200, 3}, {201, 4},
                                         {600, 4}, {601, 5}, {1300, 5}, {1301, 6}};
    for (auto [level, speed] : cases) {
        PushFuben(level);
        view->OnRoleInfo();
        EXPECT_EQ(view->maxSpeed, speed) << level;
    }
    // One rebirth lifts the maximum at level 10 from 1 to 3, so the rebirth count can outweigh the
    // level.
    GameLevelHooks::hooks.zhuanshen = [] { return 1; };
    PushFuben(10);
    view->OnRoleInfo();
    EXPECT_EQ(view->maxSpeed, 3);
}

TEST_F(GameLevelBtnsTest, SpeedButtonCyclesWithinTheMaximumAndTipsBelowLevel11) {
    GameLevelBtnsView* view = Open(10);
    const std::string path = "UIRoot/Center/GameLevelPanel/hud/btnsView/container/btnBattleSpeed";
    // At level 10 the maximum is 1, so the click has no faster speed to go to: it shows the tip
    // and leaves the speed at 1.
    ASSERT_TRUE(driver.Click(path));
    EXPECT_EQ(LastTip(), "通关1-10解锁战斗2倍速");
    EXPECT_EQ(pool().uiData->nowBattleSpeed, 1);
    PushFuben(11);
    // Recomputes maxSpeed from the pushed level; at 11 it becomes 2, and the next click can go up.
    view->OnRoleInfo();
    ASSERT_TRUE(driver.Click(path));
    EXPECT_EQ(pool().uiData->nowBattleSpeed, 2);
    EXPECT_EQ(view->txtBattleSpeed->text(), "2");
    EXPECT_EQ(localStorage::getItem("10001nowBattleSpeed"), "2");
    // From 2, the maximum here, the next click wraps round to 1.
    ASSERT_TRUE(driver.Click(path));
    EXPECT_EQ(pool().uiData->nowBattleSpeed, 1);
}

// The first level result closed after the level-10 boss announces speed 2 once: the tutorial's
// fly-in to its fixed anchor, speed set and stored, the guide voice. Other panels count for nothing.
TEST_F(GameLevelBtnsTest, ClosingTheResultAfterLevel10AnnouncesSpeed2Once) {
    plat::ComponentRegistry::Global().Register<GuideIconFlyPanel>();
    plat::NullAudioBackend backend;
    // The backend is a local whose address is installed globally, so it must be uninstalled before
    // this test returns.
    plat::AudioBackend::Install(&backend);
    std::vector<std::string> loaded;
    // The loader records each path it is asked for and returns a silent clip, so no sound file is
    // needed. It captures the local list by reference, hence the Clear at the end.
    plat::NamedAssets<plat::AudioClip>::SetLoader([&](const std::string& path) {
        loaded.push_back(path);
        return plat::AudioClip::Silent(path, 5.0f);
    });
    plat::GameObject* audio = runtime().Create("Audio");
    auto* channel = runtime().Create("yinxiao1", audio)->AddComponent<plat::AudioSource>();
    audio->AddComponent<AudioManager>()->yinxiaoSource = {channel};
    // Counts loads of the voice clip, while backend.Plays() counts what was really started; the
    // test checks both.
    auto voices = [&] {
        return std::count(loaded.begin(), loaded.end(), std::string("music/GuideTip/2beisukaiqi"));
    };

    GameLevelBtnsView* view = Open(10);
    ASSERT_TRUE(view);
    // The new level alone must not move lastLevel. It stays at 10 until a result panel closes, and
    // that difference of 10 against 11 is what triggers the announcement.
    PushFuben(11);
    Close<BasePanel>(PANEL_ID::BattlePanel2);
    EXPECT_FALSE(IsOpen(PANEL_ID::GuideIconFlyPanel));
    EXPECT_EQ(view->lastLevel, 10);
    Close<BattleResultPanel>(PANEL_ID::BattleResultPanel);
    plat::GameObject* flyPanel = ui->GetPanelById(PANEL_ID::GuideIconFlyPanel);
    auto* fly = flyPanel ? flyPanel->GetComponent<GuideIconFlyPanel>() : nullptr;
    ASSERT_TRUE(fly);
    EXPECT_EQ(fly->guideTipVo.flyId, 6);
    EXPECT_EQ(fly->imgIcon->spriteName(), "img_kaiqi_x2");
    EXPECT_EQ(fly->txtDesc->text(), "战斗2倍速开启");
    EXPECT_EQ(voices(), 1);
    ASSERT_EQ(backend.Plays().size(), 1u);
    EXPECT_EQ(backend.Plays()[0].clip, "2beisukaiqi");
    EXPECT_EQ(pool().uiData->nowBattleSpeed, 2);
    EXPECT_EQ(localStorage::getItem("10001nowBattleSpeed"), "2");
    Advance(2.0); // the fly-in has landed and closed
    EXPECT_FALSE(IsOpen(PANEL_ID::GuideIconFlyPanel));
    // The level is still 11, so a second closing finds no step from 10 to 11 and neither the panel
    // nor the voice comes again.
    Close<BattleResultPanel>(PANEL_ID::BattleResultPanel);
    EXPECT_FALSE(IsOpen(PANEL_ID::GuideIconFlyPanel));
    EXPECT_EQ(backend.Plays().size(), 1u);

    // The audio object goes first, and a frame runs, while the backend it played on is still
    // installed.
    runtime().Destroy(audio);
    Frame();
    plat::AudioBackend::Install(nullptr);
    plat::NamedAssets<plat::AudioClip>::Clear();
}

TEST_F(GameLevelBtnsTest, PassingLevel400OpensTheCastingRateNotice) {
    GameLevelBtnsView* view = Open(400);
    ASSERT_TRUE(view);
    // Below 400 the notice's button shows in the left column.
    EXPECT_FALSE(view->btnShiFaLv100->gameObject()->activeSelf());
    // The step from 400 to 401 followed by a closed result is what opens the notice; the level
    // push comes first so that the closing sees 401.
    PushFuben(401);
    Close<BattleResultPanel>(PANEL_ID::BattleResultPanel);
    EXPECT_TRUE(IsOpen(PANEL_ID::ShiFaLv100Panel));
}

TEST_F(GameLevelBtnsTest, BossButtonTransitionsBlockClicksUntilTheirEnd) {
    ASSERT_TRUE(Open(57));
    BossBtnState* b = GameLevelPanel::instance->bossBtnState.Get();
    // Starts from state 3, which shows the number, so that the change to 2 has a transition to
    // play. During it the collider is off and isPlay is set; after 0.6 seconds the state is 2 and
    // the other label has replaced the number.
    b->SetState(3);
    EXPECT_TRUE(b->txtNum->gameObject()->activeSelf());
    b->ChangeState(2);
    EXPECT_EQ(b->playing, "lianzhan2tiaozhan");
    EXPECT_TRUE(b->isPlay);
    EXPECT_FALSE(b->box->enabled());
    Advance(0.6);
    EXPECT_EQ(b->NowState, 2);
    EXPECT_FALSE(b->isPlay);
    EXPECT_TRUE(b->txtLianXu->gameObject()->activeSelf());
    EXPECT_FALSE(b->txtNum->gameObject()->activeSelf());
}

TEST_F(GameLevelBtnsTest, WeakeningTextByRebirthCount) {
    // The samples fit 5 percent plus 2 for each rebirth: 0 gives 5, 3 gives 5 + 6 = 11 and 10
    // gives 5 + 20 = 25. The bracketed prefix is the label's colour code, so the match also pins
    // the colour of the figure.
    EXPECT_NE(KaTuBuffPanel::Desc(0).find("[D95922]5%"), std::string::npos);
    EXPECT_NE(KaTuBuffPanel::Desc(3).find("[D95922]11%"), std::string::npos);
    EXPECT_NE(KaTuBuffPanel::Desc(10).find("[D95922]25%"), std::string::npos);
}

TEST_F(GameLevelBtnsTest, FoldingColumnLaysOutItsShownButtons) {
    GameLevelBtnsView* view = Open(57);
    GameLevelBtnFit* fit = view->btnFit.Get();
    ASSERT_TRUE(fit && fit->btns.size() == 5);
    // Three of the five buttons are shown. The third then stands at 180, which fits steps of 90,
    // and the tween's end lies the same 180 to the left of its start position.
    for (size_t i = 0; i < fit->btns.size(); ++i) fit->btns[i]->SetActive(i < 3);
    fit->Fit();
    EXPECT_EQ(fit->btns[2]->localPosition().x, 180);
    EXPECT_EQ(fit->tp->to.x, fit->startPos.x - 180);
    EXPECT_TRUE(fit->groupBtns->activeSelf());
    // With a single button left to show, the fit hides the whole group.
    for (size_t i = 0; i < fit->btns.size(); ++i) fit->btns[i]->SetActive(i == 0);
    fit->Fit();
    EXPECT_FALSE(fit->groupBtns->activeSelf());
}

} // namespace
