// The main screen: entry, intro steps, overflow prompts, the once-per-login idle step and its
// prompts, achievements, the refining timer, the views and the payment overlay.
#include "HubFixture.h"

#include "campaign/boss/BossHuoDongModel.h"
#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/localStorage.h"
#include "equip/model/EquipJianDingModel.h"
#include "equip/model/EquipModel.h"
#include "hero/model/HeroModel.h"
#include "hub/MainDownPanel.h"
#include "hub/MainPanel.h"
#include "hub/RoleResPanel.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/runtime/NamedAssets.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticAchievementPool.h"

namespace {

constexpr int64_t kDay = 86400000;
// 2026-12-26 12:00 in UTC+8 is a Saturday.
constexpr int64_t kSaturdayNoon = 1798257600000;

// Builds the main screen under prepared player data and checks what it asks for: panels,
// confirmations and stored marks. Many checks run while the scene opens, so data is usually set
// before StartScene; later changes need a raised message to be noticed.
class MainPanelTest : public HubTest {
protected:
    // Replaces the bag's content, so the number is the total: 499 followed by 500 gives 500
    // pieces. FillHeroes below adds to what is there. Neither raises an event.
    void FillBag(size_t pieces) {
        pool().equipModel->items.clear();
        for (size_t i = 0; i < pieces; ++i) pool().equipModel->items.push_back(std::make_shared<EquipVo>());
    }
    void FillHeroes(size_t n) {
        for (size_t i = 0; i < n; ++i) pool().heroModel->cells.push_back(std::make_shared<HeroVo>());
    }
    // Lists the confirmations recorded so far in the order they were shown. Answered ones stay in
    // the list until a test clears it.
    std::vector<std::string> ConfirmTexts() const {
        std::vector<std::string> t;
        for (const auto& c : ui->confirms) t.push_back(c.text);
        return t;
    }
};

TEST_F(MainPanelTest, OpensInTheBattleViewWithTheBarsAttachedAndTheMusicSilent) {
    // The backend lives on this function's stack, so it has to be uninstalled before the test
    // returns.
    plat::NullAudioBackend backend;
    plat::AudioBackend::Install(&backend);
    plat::NamedAssets<plat::AudioClip>::SetLoader(
        [](const std::string& path) -> std::shared_ptr<plat::AudioClip> {
            if (path.back() == '/') return nullptr; // the empty track name
            return plat::AudioClip::Silent(path, 2.0f);
        });
    plat::GameObject* audio = runtime().Create("Audio");
    plat::AudioSource* music = runtime().Create("yinyue", audio)->AddComponent<plat::AudioSource>();
    AudioManager* manager = audio->AddComponent<AudioManager>();
    manager->yinyueSource = music;
    Step();
    // Starts a track first, so that the silence checked after StartScene is the main screen's
    // doing.
    manager->PlayYinYue("tlogin");
    ASSERT_TRUE(music->isPlaying());
    pool().roleVo.guideId = 1; // the playlist waits for a later intro step
    StartScene();
    ASSERT_NE(main(), nullptr);
    EXPECT_TRUE(Find("battleGroup")->activeSelf());
    EXPECT_FALSE(Find("zhuchengGroup")->activeSelf());
    EXPECT_FALSE(main()->inMainCityView);
    EXPECT_FALSE(Find("payRect")->activeSelf());
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->gameObject()->parent()->name(), "Bottom");
    EXPECT_EQ(bar()->GetNowPage(), 2);
    ASSERT_NE(res(), nullptr);
    EXPECT_FALSE(music->isPlaying());
    const int mainDepth = main()->gameObject()->GetComponent<plat::UIPanel>()->depth();
    EXPECT_EQ(res()->gameObject()->GetComponent<plat::UIPanel>()->depth(), mainDepth + 301);
    // Takes things down in order: the scene, then the audio objects, a frame to let them go, and
    // only then the backend and the loader they use.
    EndScene();
    runtime().Destroy(audio);
    Step();
    plat::AudioBackend::Install(nullptr);
    plat::NamedAssets<plat::AudioClip>::Clear();
}

TEST_F(MainPanelTest, IntroStepsOpenTheirPanelByGuideStep) {
    struct Case {
        int guideId;
        bool named;
        int panel;
        bool music;
    };
    // Each row gives the intro step, whether the role has a name, the one intro panel expected (0
    // for none) and whether the music may start, which is the case from step 2 on.
    for (const Case c : {Case{0, false, 3001, false}, Case{2, false, 3004, true}, Case{3, false, 3002, true},
                         Case{4, true, 0, true}}) {
        SCOPED_TRACE(c.guideId);
        pool().roleVo.guideId = c.guideId;
        // A role without a name is one whose name still equals its id.
        pool().roleVo.roleName = c.named ? "勇者" : pool().roleVo.roleId;
        // Only the naming panel can really be built here; the other intro panels are asked for but
        // do not open.
        StubPanel(3002, false);
        EndScene();
        StartScene();
        EXPECT_TRUE(ui->Asked(2)); // the black cover
        // Checks all three intro panels each round, so that a step opening a second panel would
        // fail as well.
        for (int p : {3001, 3004, 3002}) EXPECT_EQ(ui->Asked(p), p == c.panel) << p;
        EXPECT_EQ(main()->initYinYue, c.music);
        // An intro panel that cannot open (none is built here but naming) leaves no cover.
        EXPECT_EQ(ui->GetPanelById(PANEL_ID::BlackPanel) != nullptr, c.panel == 3002);
    }
}

TEST_F(MainPanelTest, EquipmentOverflowOpensQuickSmeltingFromFiveHundredPieces) {
    hub.guajiLevel = 47;
    FillBag(499);
    StartScene();
    EXPECT_FALSE(ui->Asked(395));
    // The limit is inclusive: 499 pieces pass and 500 open quick smelting. The bag is checked
    // again when the role message arrives.
    FillBag(500);
    Raise(Opcodes::RESPONSE_ROLE_INFO);
    EXPECT_TRUE(ui->Asked(395));
}

TEST_F(MainPanelTest, AnExpectedQuickSmeltAnswerOnlyCountsDown) {
    hub.guajiLevel = 47;
    FillBag(500);
    // Nine is more than the opening uses up, so the sequence counts down instead of opening panel
    // 395. The record is not cleared later, and an opening at this point would fail the checks in
    // the loop.
    pool().equipJianDingModel->yijianRongLianPktCount = 9;
    StartScene(); // the opening sequence counts one
    // Each of these messages can bring the answer to a quick smelt. With a count of 2, one message
    // has to leave 1 and must not open the panel again.
    for (int pd : {1001, 1025, 1008}) {
        SCOPED_TRACE(pd);
        pool().equipJianDingModel->yijianRongLianPktCount = 2;
        Raise(pd);
        EXPECT_EQ(pool().equipJianDingModel->yijianRongLianPktCount, 1);
        EXPECT_FALSE(ui->Asked(395));
    }
}

TEST_F(MainPanelTest, HeroOverflowIsNotAskedWhileRecruitmentIsOpen) {
    FillHeroes(500);
    StubPanel(101, false);
    StartScene();
    ASSERT_EQ(ConfirmTexts(), std::vector<std::string>{"伙伴超过500个，请前往分解?"});
    // Answers the first prompt and empties the record, so that the checks below see only new
    // prompts.
    ui->confirms.back().cancel({});
    ui->confirms.clear();
    ASSERT_NE(ui->Create(PANEL_ID::ZhaoMuPanel), nullptr);
    Step();
    Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
    EXPECT_TRUE(ui->confirms.empty());
    // Once recruitment has closed, the same message with the same 500 heroes prompts again, so it
    // was only the open panel that held the question back.
    ui->Destroy(PANEL_ID::ZhaoMuPanel);
    AdvanceTime(1.0);
    Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
    EXPECT_EQ(ConfirmTexts(), std::vector<std::string>{"伙伴超过500个，请前往分解?"});
    // OK goes to the dismantling screen.
    StubPanel(1055, false);
    ui->confirms.back().ok({});
    EXPECT_TRUE(ui->Asked(1055));
}

TEST_F(MainPanelTest, APromptClosedWithoutAnAnswerDoesNotHoldUpTheNext) {
    FillHeroes(500);
    StartScene();
    ASSERT_EQ(ui->confirms.size(), 1u);
    // The condition still holds and the message runs the check again, but a prompt already on
    // screen is not doubled.
    Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
    EXPECT_EQ(ui->confirms.size(), 1u); // the same prompt is on screen
    ui->confirmOpen = false;            // closed by a view switch
    Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
    EXPECT_EQ(ui->confirms.size(), 2u);
}

TEST_F(MainPanelTest, IdleStepRunsOncePerLoginAndALevelOneRoleSeesTheIncomeScreenClose) {
    pool().roleVo.level = 1;
    // -1 means that no idle data has arrived, which holds the step back. Zero already counts as
    // data, and other tests here use it to let the step run at once.
    hub.lastGuaJiTime = -1;
    StubPanel(175, false);
    StartScene();
    EXPECT_FALSE(ui->Asked(175)); // no idle data yet
    hub.lastGuaJiTime = 5;
    Raise(Opcodes::RESPONSE_FUBEN);
    EXPECT_TRUE(hub.openGuaJi);
    EXPECT_TRUE(ui->Asked(175));
    // At level 1 the income screen is asked for and closed again, so its id appears in both
    // records.
    EXPECT_NE(std::find(ui->closed.begin(), ui->closed.end(), 175), ui->closed.end());
    ui->asked.clear();
    Raise(Opcodes::RESPONSE_ROLE_INFO);
    // openGuaJi is now set, so the messages that could start the step find it done for this login.
    Raise(Opcodes::RESPONSE_FUBEN);
    EXPECT_FALSE(ui->Asked(175));
}

TEST_F(MainPanelTest, WarPromptsNeedTheVeteranGateAndShowOneAfterAnother) {
    // The clock stands one day after both wars began and one day before the camp war ends, so both
    // are due for a prompt.
    pool().SetServerTime(10 * kDay);
    hub.lastGuaJiTime = 0;
    hub.weiMian = std::make_shared<HubReads::WeiMian>();
    hub.weiMian->open = true;
    hub.weiMian->zhenying = 1;
    hub.weiMian->index = 3;
    hub.weiMian->baomingStartTime = hub.weiMian->day1Time = 9 * kDay;
    hub.zhenYing = std::make_shared<HubReads::ZhenYing>();
    hub.zhenYing->startTime = 9 * kDay;
    hub.zhenYing->endTime = 11 * kDay;
    hub.zhenYing->dataDay = 1;
    hub.guajiLevel = 601;
    // Level 59 without a rebirth does not pass the gate, although everything else is ready. The
    // second login changes only the rebirth count.
    pool().roleVo.level = 59;
    StartScene();
    EXPECT_TRUE(ui->confirms.empty());

    EndScene();
    // Ending the scene leaves this mark set, so it is cleared by hand to make the next start count
    // as a new login.
    hub.openGuaJi = false;
    hub.zhuanshen = 1;
    StartScene();
    ASSERT_EQ(ConfirmTexts(), std::vector<std::string>{"位面战即将开启，是否报名参加"});
    // The camp-war prompt waits in the queue until the first one is answered.
    EXPECT_EQ(main()->PendingPrompts(), 1u);
    StubPanel(1173, false);
    ui->confirms.back().ok({});
    EXPECT_TRUE(ui->Asked(1173));
    // Accepting stores the same first-visit mark as the city's button, with the season's index 3
    // at the end.
    EXPECT_EQ(localStorage::getItem("acc7weimianzhanEnter3"), "true");
    ASSERT_EQ(ui->confirms.size(), 2u);
    EXPECT_EQ(ui->confirms[1].text, "阵营战报名已开始，参与将获得大量资源，欢迎报名参加");
    ui->confirms[1].ok({});
    // The camp war began exactly one day ago, the last moment at which its entry leads to 1122.
    EXPECT_TRUE(ui->Asked(1122));
    EXPECT_EQ(main()->PendingPrompts(), 0u);
}

TEST_F(MainPanelTest, BattlefieldReminderShowsOnceOnAWeekend) {
    hub.lastGuaJiTime = 0;
    hub.guajiLevel = 1601;
    hub.zhanChang = std::make_shared<HubReads::ZhanChang>(HubReads::ZhanChang{.challengeTime = 1});
    // One day before Saturday noon, to show that a weekday gives no reminder.
    pool().SetServerTime(kSaturdayNoon - kDay); // a Friday
    StartScene();
    EXPECT_FALSE(ui->Asked(371));
    // The first login shows the panel and stores the mark. The second finds it in local storage,
    // which outlasts the scene, and stays quiet.
    for (int i = 0; i < 2; ++i) { // two logins on the Saturday
        EndScene();
        hub.openGuaJi = false;
        pool().SetServerTime(kSaturdayNoon);
        StartScene();
        EXPECT_EQ(ui->Asked(371), i == 0) << i;
        EXPECT_EQ(localStorage::getItem("acc7zhanChangTip"), "true");
    }
}

TEST_F(MainPanelTest, BossKillerPromptIsStoredWhenShownPerEventStart) {
    hub.lastGuaJiTime = 0;
    hub.chIds = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{100078});
    // The hub takes the event's start from the boss model after each boss message.
    pool().bossHuoDongModel = MakeOwnedService<BossHuoDongModel>();
    pool().bossHuoDongModel->startTime = 1234;
    // Sent along the message route and not merely raised, because it is the handling of the
    // message that copies the start time into the hub.
    Receive(nlohmann::json{{"pd", BossHuoDongModel::kBossPd}});
    EXPECT_EQ(hub.bossHuoDongStartTime, 1234);
    StartScene();
    ASSERT_EQ(ui->confirms.size(), 1u);
    // The mark is written when the prompt appears, before any answer. Its key contains the start
    // time 1234, so an event with another start would prompt again.
    EXPECT_EQ(localStorage::getItem("acc71234bossshashouTip"), "true");
    ui->confirms.back().cancel({});
    EXPECT_FALSE(ui->Asked(53));
}

TEST_F(MainPanelTest, AchievementsOfGroupsOneAndFiveStayOffTheScreen) {
    // Three achievements, one each in groups 1, 2 and 5. Only 12, from group 2, is left for panel
    // 5001.
    for (auto [id, group] : {std::pair{11, 1}, {12, 2}, {15, 5}}) {
        StaticAchievementVo& row = tables.staticAchievementPool->datapool.emplace_back();
        row.id = id;
        row.groupId = group;
    }
    pool().achId = {11, 12, 15};
    StartScene();
    // The ids come out in reverse because the list is worked through from its end: 15 first, then
    // 11.
    EXPECT_EQ(pool().zhandouAchId, (std::vector<int>{15, 11}));
    EXPECT_TRUE(pool().achId.empty());
    EXPECT_TRUE(ui->Asked(5001));
}

TEST_F(MainPanelTest, AFinishedRefiningSlotSignalsOnceUntilSeenRunningAgain) {
    StartScene();
    int fired = 0;
    EventCenter::instance->AddListener(GameEventTypeDefine::UpdateLianZhiTip,
                                       CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam&) { ++fired; }));
    const int64_t now = 100 * kDay;
    pool().SetServerTime(now);
    hub.lianzhi = std::make_shared<HubReads::LianZhi>();
    HubReads::LianZhi& refining = *hub.lianzhi;
    // Started exactly 7200 s ago, which already counts as finished for one item.
    refining.cells = {{.itemId = 7, .startTime = now - 7200 * 1000, .num = 1, .tip = false}};
    // The owner of the slots hears each change of the mark, before the event.
    std::vector<std::pair<size_t, bool>> told;
    refining.tipChanged = [&](size_t slot, bool tip) { told.emplace_back(slot, tip); };
    Step();
    // The second frame finds the mark already set, so the event is not sent again.
    Step();
    EXPECT_EQ(fired, 1);
    // A start in the future counts as running. This clears the mark without an event, and the slot
    // may signal once more.
    refining.cells[0].startTime = now + 60000; // running again
    Step();
    EXPECT_FALSE(refining.cells[0].tip);
    // 7,200,000 ms times 400,000 is 2,880,000,000 s, above the 2,147,483,647 that a signed 32-bit
    // number can hold. The 64-bit factor keeps the product itself from overflowing.
    refining.cells[0].startTime = now - 7200 * 1000 * int64_t(400000); // long past, far beyond 32-bit seconds
    Step();
    Step();
    EXPECT_EQ(fired, 2);
    // Three changes of the mark but only two events: the owner also hears of the clearing, which
    // sends none.
    EXPECT_EQ(told, (std::vector<std::pair<size_t, bool>>{{0, true}, {0, false}, {0, true}}));
    // The callback refers to a local list, so it is removed before that list goes out of scope.
    refining.tipChanged = {};
}

TEST_F(MainPanelTest, ViewsSwitchOnlyForOneAndTwo) {
    StartScene();
    // A number that is neither 1 nor 2 leaves the current view as it was.
    EventCenter::instance->CallEvent(GameEventTypeDefine::ChangeMainPanel, 3);
    EXPECT_TRUE(Find("battleGroup")->activeSelf());
    EventCenter::instance->CallEvent(GameEventTypeDefine::ChangeMainPanel, 2);
    EXPECT_TRUE(main()->inMainCityView);
    EXPECT_FALSE(Find("battleGroup")->activeSelf());
    EXPECT_TRUE(Find("zhuchengGroup")->activeSelf());
    EventCenter::instance->CallEvent(GameEventTypeDefine::ChangeMainPanel, 1);
    EXPECT_FALSE(main()->inMainCityView);
    EXPECT_TRUE(Find("battleGroup")->activeSelf());
}

TEST_F(MainPanelTest, PaymentOverlayHidesOnEveryEndOfTheHandOver) {
    StartScene();
    plat::GameObject* cover = Find("payRect");
    // The depth the overlay has to return to: 50 above the main screen's panel.
    const int back = main()->gameObject()->GetComponent<plat::UIPanel>()->depth() + 50;
    for (int event : {GameEventTypeDefine::PaySuccess, GameEventTypeDefine::PayFail, Opcodes::RESPONSE_SUCCESS_PACKAGE}) {
        SCOPED_TRACE(event);
        // Puts the overlay in its raised state by hand, since hiding it has to undo two things,
        // the visibility and the depth.
        cover->SetActive(true);
        cover->GetComponent<plat::UIPanel>()->SetDepth(30000);
        if (event == Opcodes::RESPONSE_SUCCESS_PACKAGE) Raise(Opcodes::RESPONSE_SUCCESS_PACKAGE); // a refusal of any request
        else EventCenter::instance->CallEvent(event, {});
        EXPECT_FALSE(cover->activeSelf());
        EXPECT_EQ(cover->GetComponent<plat::UIPanel>()->depth(), back);
    }
}

} // namespace

namespace {

// The hub keeps progress, idle time and rebirth count from the start-up messages until the
// campaign and rebirth features own them; a login starts afresh and a malformed value is skipped.
TEST_F(MainPanelTest, StartUpMessagesFeedTheHubsFacts) {
    DataPool& p = pool();
    p.UpdateModels(R"({"pd":1008,"guajiLevel":1250,"lastGuaJiTime":1700000000000})");
    p.UpdateModels(R"({"pd":1105,"zhuanshen":2})");
    EXPECT_EQ(hub.guajiLevel, 1250);
    EXPECT_EQ(hub.lastGuaJiTime, 1700000000000);
    EXPECT_EQ(hub.zhuanshen, 2);
    // 4294967296 is 2 to the power of 32, so cutting it to 32 bits would give 0. Keeping 1250
    // shows that the value was rejected, not shortened; the text sent as a time is skipped in the
    // same way.
    p.UpdateModels(R"({"pd":1008,"guajiLevel":4294967296,"lastGuaJiTime":"x"})");
    EXPECT_EQ(hub.guajiLevel, 1250);
    EXPECT_EQ(hub.lastGuaJiTime, 1700000000000);
    hub.openGuaJi = true;
    // A login message clears both the idle mark and the progress, so nothing from the previous
    // role carries over.
    p.UpdateModels(R"({"pd":1000,"a":true,"roleName":"x"})");
    EXPECT_FALSE(hub.openGuaJi);
    EXPECT_EQ(hub.guajiLevel, 0);
}

} // namespace
