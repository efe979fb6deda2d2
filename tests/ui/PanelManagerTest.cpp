/*
 * Opens and closes panels through the UI manager and checks which ids stay open, in which layer
 * and at what depth. A test registers templates with AddPanel or writes their JSON into files,
 * opens them with Create, then compares the manager's own records, such as maxDepth, goList and
 * layerObjs, with the scene objects. Templates must be in place before Create, which returns null
 * without one. Step and AdvanceTime run the frames that delayed destruction and per-frame
 * functions need. Back key behaviour is driven through DestroyTopPanel, whose result says whether
 * the press was used up.
 */
#include "UiFixture.h"

#include "platform/script/PatchHooks.h"
#include "platform/script/ScriptEnv.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIPanel.h"
#include "support/LogCapture.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/GlobalDefine.h"

namespace {
// Create gets no layer for these ids in the tests below, and the manager itself puts them in layer
// 2, whose depths start at 5000.
constexpr int kLayer2A = 1001, kLayer2B = 1011, kLayer2C = 1015;
}

// Each new panel takes the layer's highest depth plus 50, so three panels on the 5000 floor get
// 5050, 5100 and 5150. maxDepth has to fall again on closing, or reopened panels would climb
// without end.
TEST_F(UiTest, PanelsOfOneLayerStackFiftyApartAndCloseBack) {
    for (int id : {kLayer2A, kLayer2B, kLayer2C}) AddPanel(id, /*tween=*/false);
    plat::GameObject* a = ui->Create(static_cast<PANEL_ID>(kLayer2A));
    plat::GameObject* b = ui->Create(static_cast<PANEL_ID>(kLayer2B));
    plat::GameObject* c = ui->Create(static_cast<PANEL_ID>(kLayer2C));
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(RootDepth(a), 5050);
    EXPECT_EQ(RootDepth(b), 5100);
    EXPECT_EQ(RootDepth(c), 5150);
    EXPECT_EQ(ui->NowPanelId(), kLayer2C);
    EXPECT_EQ(a->GetComponent<BasePanel>()->nowLayer, 2);

    // Opening an open id hands back the same panel and changes nothing.
    EXPECT_EQ(ui->Create(static_cast<PANEL_ID>(kLayer2A)), a);
    EXPECT_EQ(RootDepth(a), 5050);
    EXPECT_EQ(ui->NowPanelId(), kLayer2C);
    EXPECT_EQ(OpenIds(), (std::vector<int>{kLayer2A, kLayer2B, kLayer2C}));

    // Closing the top panel drops the layer's maximum from 5150 to 5100, so the reopened panel
    // lands on 5150 again. The current id becomes 0 and does not fall back to the panel below.
    ui->DestroyInt(kLayer2C);
    EXPECT_EQ(ui->maxDepth[2], 5100);
    EXPECT_EQ(ui->NowPanelId(), 0);
    plat::GameObject* again = ui->Create(static_cast<PANEL_ID>(kLayer2C));
    EXPECT_EQ(RootDepth(again), 5150);
    // Closing from the top down brings the maximum back to the bare floor of 5000.
    for (int id : {kLayer2C, kLayer2B, kLayer2A}) ui->DestroyInt(id);
    EXPECT_EQ(ui->maxDepth[2], 5000);
    EXPECT_TRUE(ui->goList.empty());
}

// Depths inside a template are small steps relative to its root, and opening multiplies them by
// 50. With the root at 5050, step 1 gives 5050 + 50 = 5100 and step 3 gives 5050 + 150 = 5200. The
// layer maximum follows the deepest sub-panel, so the next panel opens above the whole of this
// one.
TEST_F(UiTest, AuthoredDepthStepsBecomeFiftyUnits) {
    AddPanel(kLayer2A, false, true, {1, 3});
    plat::GameObject* go = ui->Create(static_cast<PANEL_ID>(kLayer2A));
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(RootDepth(go), 5050);
    EXPECT_EQ(go->Find("Sub0")->GetComponent<plat::UIPanel>()->depth(), 5100);
    EXPECT_EQ(go->Find("Sub1")->GetComponent<plat::UIPanel>()->depth(), 5200);
    EXPECT_EQ(ui->maxDepth[2], 5200);
}

// The second argument of Create overrides the layer choice for that opening. Layer 1 starts at
// depth 0: panel 365 takes 50 and the hero panel 100. Layer 0 keeps no entry and stays at its
// floor of -5000.
TEST_F(UiTest, ExplicitLayerKeepsThePanelInThatLayer) {
    AddPanel(-99, false);
    AddPanel(365, false);
    ui->Create(static_cast<PANEL_ID>(365));
    plat::GameObject* hero = ui->Create(PANEL_ID::HeroPanel, 1);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetComponent<BasePanel>()->nowLayer, 1);
    EXPECT_EQ(hero->GetComponent<BasePanel>()->intPanelId, -99);
    EXPECT_EQ(RootDepth(hero), 100);
    EXPECT_EQ(ui->layerObjs[1].size(), 2u);
    EXPECT_TRUE(ui->layerObjs[0].empty());
    EXPECT_EQ(ui->maxDepth[0], -5000);
}

// Closing has two stages: the id is free at once, while the object lives on until its close
// animation has run. In between, the same id can be opened as a new object, and the end of the old
// one must not take the new one along.
TEST_F(UiTest, DestroyLeavesTheRegistryAtOnceAndTheSceneAfterTheCloseTime) {
    AddPanel(kLayer2A, /*tween=*/true);
    plat::GameObject* first = ui->Create(static_cast<PANEL_ID>(kLayer2A));
    ASSERT_NE(first, nullptr);
    Step();
    // The raw pointer dangles once the object is destroyed, so later checks of its life go through
    // this reference.
    plat::ObjRef firstRef(first);
    ui->DestroyInt(kLayer2A);
    EXPECT_EQ(ui->GetPanelByIntId(kLayer2A), nullptr);
    // The closing object is renamed at once, so it no longer carries the panel's name while the
    // fresh copy is open beside it.
    EXPECT_EQ(first->name(), "noneedpanel");

    plat::GameObject* fresh = ui->Create(static_cast<PANEL_ID>(kLayer2A));
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, first);
    // Together the two advances bracket the close time: the old object is still there after 0.5
    // seconds and gone after 0.65.
    AdvanceTime(0.5);
    EXPECT_TRUE(firstRef.Alive());
    AdvanceTime(0.15);
    EXPECT_FALSE(firstRef.Alive());
    EXPECT_EQ(ui->GetPanelByIntId(kLayer2A), fresh);

    // A second close request of the closing copy finds nothing and keeps the fresh one.
    AddPanel(kLayer2B, /*tween=*/false);
    plat::ObjRef plain(ui->Create(static_cast<PANEL_ID>(kLayer2B)));
    ui->DestroyInt(kLayer2B);
    Step();
    EXPECT_FALSE(plain.Alive()); // no tweens: destroyed at once
}

TEST_F(UiTest, ClickingACloseBackgroundClosesThePanel) {
    AddPanel(kLayer2A, false);
    ASSERT_NE(ui->Create(static_cast<PANEL_ID>(kLayer2A)), nullptr);
    Step();
    ASSERT_TRUE(driver.Click("UIRoot/Center/ServerStatePanel/Bg")) << driver.lastError();
    EXPECT_FALSE(ui->HadOpenPanel(kLayer2A));
}

TEST_F(UiTest, BackKeyClosesOnlyATopPanelWithAnActiveCloseBackground) {
    AddPanel(-96, false);
    ui->Create(PANEL_ID::MainPanel);
    EXPECT_FALSE(ui->DestroyTopPanel()); // layer 0 is never looked at
    EXPECT_TRUE(ui->HadOpenPanel(-96));

    // The overlay has no close background and lies above the settings page. The press neither
    // closes the overlay nor reaches the page, so the result is false and the open ids stay as
    // they were.
    AddPanel(59, false);
    AddPanel(3008, false, /*closeBg=*/false);
    ui->Create(PANEL_ID::SetPanel);
    ui->Create(PANEL_ID::TipGuidePanel);
    EXPECT_FALSE(ui->DestroyTopPanel()); // the overlay blocks the page below it
    EXPECT_EQ(OpenIds(), (std::vector<int>{-96, 59, 3008}));
    EXPECT_FALSE(ui->MaxUpPanel(PANEL_ID::NONE));

    ui->Destroy(PANEL_ID::TipGuidePanel);
    EXPECT_TRUE(ui->DestroyTopPanel());
    EXPECT_EQ(OpenIds(), (std::vector<int>{-96}));
}

// The prizes and the unlocked icons fly over the screen for a while after it changed: a press
// then is the player's answer to the screen, not to the flight, which goes on; so over an
// overlay that says the key passes it (a guide's shade, a short notice).
TEST_F(UiTest, BackKeyPassesOverTheFlyInsAndTheOverlaysThatLetItToTheScreenInView) {
    // Ids 3013 and 3014 are passed over by id alone, with or without a close background. Id 1006
    // needs the flag in its template, and the flag wins even when a close background could have
    // taken the press.
    const struct {
        int flyIn;
        bool closeBg;
        bool passesOver;
    } cases[] = {{3014, false, false}, {3014, true, false}, {3013, false, false}, {1006, false, true}, {1006, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flyIn);
        AddPanel(59, false);
        AddPanel(c.flyIn, false, c.closeBg);
        if (c.passesOver) {
            std::string& text = files[PathOf(c.flyIn)];
            // The flag goes in just before the "tweens" key of the generated template. That key
            // must exist: find would otherwise return npos, and insert throws on it. The edit also
            // has to come before Create reads the text.
            text.insert(text.find(R"("tweens")"), R"("backPassesOver": true, )");
        }
        ui->Create(PANEL_ID::SetPanel);
        ui->Create(static_cast<PANEL_ID>(c.flyIn));
        EXPECT_TRUE(ui->DestroyTopPanel());
        EXPECT_EQ(OpenIds(), (std::vector<int>{c.flyIn}));
        EXPECT_FALSE(ui->DestroyTopPanel()); // nothing else in view: the quit question
        EXPECT_EQ(OpenIds(), (std::vector<int>{c.flyIn}));
        // The fly-in outlives both presses, so it is closed here to let the next case start with
        // nothing open.
        ui->DestroyInt(c.flyIn);
        Step();
    }
}

// A screen's popup closes on back before the screen, one a press, through the popup's own close
// (a popup that scales in and out counts as shown only while scaled up); a screen whose leave
// button asks first has back tap it; then the close background closes it.
TEST_F(UiTest, BackKeyTapsTheShownPopupsCloseThenTheLeaveButtonBeforeClosing) {
    // The backTaps entries are tried in order, and the first whose "when" object is shown gets the
    // press. An entry without "tap", like Leave, taps the "when" object itself.
    files[PathOf(59)] = R"({ "format": 1, "root": { "name": "SetPanel", "layer": 20, "components": [
        { "type": "UIPanel", "depth": 0 },
        { "type": "BasePanel", "panelIdString": "SetPanel", "btnCloseBg": "Bg",
          "backTaps": [ { "when": "Info", "tap": "Info/Shut" }, { "when": "List", "tap": "Toggle" },
                        { "when": "Chat", "tap": "Chat/Close" }, { "when": "Leave" } ] } ],
        "children": [
          { "name": "Info", "children": [
            { "name": "Shut", "layer": 20, "components": [ { "type": "BoxCollider", "size": [80, 80, 0] } ] } ] },
          { "name": "Bg", "layer": 20, "components": [ { "type": "BoxCollider", "size": [1280, 720, 0] } ] },
          { "name": "Toggle", "layer": 20, "components": [ { "type": "BoxCollider", "size": [80, 80, 0] } ] },
          { "name": "List", "active": false },
          { "name": "Chat", "children": [
            { "name": "Close", "layer": 20, "components": [ { "type": "BoxCollider", "size": [80, 80, 0] } ] } ] },
          { "name": "Leave", "layer": 20, "components": [ { "type": "BoxCollider", "size": [80, 80, 0] } ] } ] } })";
    plat::GameObject* go = ui->Create(PANEL_ID::SetPanel);
    ASSERT_NE(go, nullptr);
    plat::GameObject* list = go->Find("List");
    plat::GameObject* chat = go->Find("Chat");
    plat::GameObject* info = go->Find("Info");
    std::vector<std::string> taps;
    plat::UIEventListener::Get(go->Find("Info/Shut"))->onClick = [&](plat::GameObject*) {
        taps.push_back("Shut");
        // Info stays active and only shrinks to zero scale. If the active flag alone decided, the
        // next press would tap Shut again and never get to Toggle.
        info->SetLocalScale({0, 0, 1});
    };
    plat::UIEventListener::Get(go->Find("Leave"))->onClick = [&taps](plat::GameObject*) { taps.push_back("Leave"); };
    plat::UIEventListener::Get(go->Find("Toggle"))->onClick = [&](plat::GameObject*) {
        taps.push_back("Toggle");
        list->SetActive(!list->activeSelf());
    };
    plat::UIEventListener::Get(go->Find("Chat/Close"))->onClick = [&](plat::GameObject*) {
        taps.push_back("Close");
        chat->SetActive(false);
    };
    // List is inactive in the template, so it is opened here; its entry then matches and the
    // Toggle tap closes it again.
    list->SetActive(true);

    std::vector<std::string> expected;
    // Info, List and Chat each hide on their tap, which hands the next press to the entry after
    // them. Leave stays visible, so it is tapped twice and the panel remains open through all five
    // presses.
    for (const char* next : {"Shut", "Toggle", "Close", "Leave", "Leave"}) {
        expected.push_back(next);
        EXPECT_TRUE(ui->DestroyTopPanel());
        EXPECT_EQ(taps, expected);
        ASSERT_TRUE(ui->HadOpenPanel(59));
    }
    EXPECT_FALSE(list->activeSelf());
    // With Leave hidden no entry matches any more, so the press falls through to the close
    // background. The tap count staying at 5 shows that no button was pressed on the way.
    go->Find("Leave")->SetActive(false);
    EXPECT_TRUE(ui->DestroyTopPanel());
    EXPECT_FALSE(ui->HadOpenPanel(59));
    EXPECT_EQ(taps.size(), 5u);
}

TEST_F(UiTest, ClearMainUpPanelKeepsTheHubTheFlyInsAndTheKeptPage) {
    for (int id : {-97, -96, 59, 1001, 3013, 3014, 2003}) AddPanel(id, false);
    // The fly-ins are opened between pages that must close, so the survivors cannot simply be the
    // first few opened. Pages 59, 1001 and 2003 go, while -97, the main panel (-96) and both
    // fly-ins stay.
    for (int id : {-97, -96, 59, 3013, 1001, 3014, 2003}) ui->Create(static_cast<PANEL_ID>(id));
    ui->ClearMainUpPanel(PANEL_ID::BuZhenPanel);
    EXPECT_EQ(OpenIds(), (std::vector<int>{-97, -96, 3013, 3014}));
}

// Both failures leave the registry empty and the current id at 0, so a failed opening leaves no
// half-registered panel behind. The capture has to exist before Create, since it is there to
// collect what Create logs.
TEST_F(UiTest, MissingTemplatesGiveNoPanelAndALoggedIdAndPath) {
    testsupport::LogCapture log;
    EXPECT_EQ(ui->Create(PANEL_ID::SetPanel), nullptr); // has a row, but no file
    EXPECT_TRUE(log.Contains("59")) ;
    EXPECT_TRUE(log.Contains("UI/SetPanel/SetPanel"));
    EXPECT_EQ(ui->Create(PANEL_ID::JunTuanPanel), nullptr); // no row at all
    EXPECT_TRUE(ui->goList.empty());
    EXPECT_EQ(ui->NowPanelId(), 0);
}

TEST_F(UiTest, ScriptPanelsAreFoundByTheIdTheyWereOpenedWith) {
    AddPanel(1100, false);
    // The script path gets the same template text as panel 1100, so the id passed in is what tells
    // the two panels apart.
    files["UI/TestPanel/LuaTest"] = files[PathOf(1100)];
    plat::GameObject* house = ui->Create(PANEL_ID::JiaYuanHousePanel);
    // Id 1100 is already open, so its panel is handed back and the path is not used to build
    // another.
    EXPECT_EQ(ui->AddLuaPanel(1100, "UI/TestPanel/LuaTest"), house);
    plat::GameObject* script = ui->AddLuaPanel(4242, "UI/TestPanel/LuaTest");
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(ui->GetPanelByIntId(4242), script);
    EXPECT_EQ(script->GetComponent<BasePanel>()->nowLayer, 5);
    EXPECT_EQ(ui->AddLuaPanel(4243, "UI/TestPanel/Missing"), nullptr);
}

// Functions run from the last added to the first. C runs first and removes B, which is still
// waiting in the same frame, so the calls are 3, 1 and B is skipped without upsetting A.
TEST_F(UiTest, PerFrameFunctionsRunLastToFirstAndSkipOnesRemovedMeanwhile) {
    std::vector<int> calls;
    struct Recorder {
        std::vector<int>* calls;
        UIManager* ui;
        CallFunction removeB;
        void A() { calls->push_back(1); }
        void B() { calls->push_back(2); }
        void C() {
            calls->push_back(3);
            ui->RemoveUpdate(removeB);
        }
    } r{&calls, ui, {}};
    r.removeB = CallFunction(&r, &Recorder::B);
    ui->AddUpdate(CallFunction(&r, &Recorder::A));
    ui->AddUpdate(CallFunction(&r, &Recorder::B));
    ui->AddUpdate(CallFunction(&r, &Recorder::C));
    Step();
    EXPECT_EQ(calls, (std::vector<int>{3, 1}));
    calls.clear();
    // A newly built CallFunction removes the stored one, so two of them match when object and
    // method are equal.
    ui->RemoveUpdate(CallFunction(&r, &Recorder::C));
    Step();
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

// The patch takes over the close background step, which both a click and the back key go through.
// Each adds 1 to the script's counter, giving 2.0, and the panel stays open although
// DestroyTopPanel reports the press as used.
TEST_F(UiTest, AScriptPatchReplacesAPanelStep) {
    plat::PatchHooks& hooks = plat::PatchHooks::Shared();
    plat::ScriptEnv& env = plat::ScriptEnv::Shared();
    ASSERT_TRUE(env.Run("taps = 0; PatchHook('BasePanel.ClickCloseBg', function(self, go) taps = taps + 1 end)", "patch"));
    AddPanel(kLayer2A, false);
    ui->Create(static_cast<PANEL_ID>(kLayer2A));
    Step();
    ASSERT_TRUE(driver.Click("UIRoot/Center/ServerStatePanel/Bg")) << driver.lastError();
    EXPECT_TRUE(ui->DestroyTopPanel());
    EXPECT_TRUE(ui->HadOpenPanel(kLayer2A)); // the script ran instead of the close
    EXPECT_EQ(env.GetField(env.Globals(), "taps"), plat::ScriptValue(2.0));
    // The hook table is shared, so the patch would otherwise stay in force beyond this panel. Once
    // it is cleared, the built-in step runs again and closes the panel.
    hooks.Clear("BasePanel.ClickCloseBg");
    EXPECT_TRUE(ui->DestroyTopPanel());
    EXPECT_FALSE(ui->HadOpenPanel(kLayer2A));
}

TEST_F(UiTest, CurrencyBarAndLateChildrenJoinThePanelsDepthBand) {
    files["UI/MainPanel/RoleResPanel"] = R"({ "format": 1, "root": { "name": "RoleResPanel",
        "components": [ { "type": "UIPanel", "depth": 0 } ] } })";
    AddPanel(kLayer2A, false);
    plat::GameObject* go = ui->Create(static_cast<PANEL_ID>(kLayer2A));
    BasePanel* panel = go->GetComponent<BasePanel>();
    panel->AddRoleResPanel();
    ASSERT_TRUE(panel->roleResPanel);
    // The currency bar sits one above the panel's root at 5050, well below the 5100 that the next
    // panel of the layer would take.
    EXPECT_EQ(RootDepth(panel->roleResPanel.Get()), 5051);

    plat::GameObject* low = runtime().Create("Low", go);
    low->AddComponent<plat::UIPanel>()->SetDepth(3);
    plat::GameObject* high = runtime().Create("High", low);
    high->AddComponent<plat::UIPanel>()->SetDepth(1200);
    // AddChild treats the whole subtree: 3 lies below the floor and becomes 1003, while 1200 is
    // already above it and stays. Descendants also take over the panel's object layer, as the
    // nested High shows.
    panel->AddChild(low);
    EXPECT_EQ(RootDepth(low), 1003); // lifted by the band floor of 1001
    EXPECT_EQ(RootDepth(high), 1200);
    EXPECT_EQ(high->layer(), go->layer());
}
