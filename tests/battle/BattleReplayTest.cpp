#include "BattleFixture.h"

#include "battle/replay/BattleHeroCell.h"
#include "battle/replay/BattlePanel.h"
#include "battle/replay/BattleReplayHooks.h"
#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/UIDataModel.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/runtime/NamedAssets.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticSkillPool.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/UIManager.h"
#include "support/LogCapture.h"

using namespace rec;

namespace {
constexpr double kSlack = 0.006; // a few frames of 1 ms: each step of a chain may run up to a frame late

// Normal attack of (1,0) on (2,0), a skill of (1,1) on both defenders, then a round with a
// round start and an attack of (2,1), then a last attack.
json ThreeRounds() {
    return Record(10, {Round({Act(1, 0, 61000001, {Change(2, 0, {700}, {4})}),
                              Act(1, 1, 61000002, {Change(2, 0, {100}, {1}), Change(2, 1, {100}, {1})})}),
                       Round({Act(2, 1, 61000001, {Change(1, 0, {0}, {2})})}, {Change(2, 1, {50}, {1})}),
                       Round({Act(1, 0, 61000001, {Change(2, 0, {9000}, {1})})})});
}
} // namespace

// At speed setting 1 (factor 2) every base delay of the chains is halved: the attack strikes at
// 0.075, hits 0.1 later (the effect's 0.2), returns 0.15 after the hit and the next action
// follows 0.05 later; a skill casts at 0.005, hits 0.2 later and hands on 0.5 after the hit.
TEST_F(BattleFixture, ThreeRoundsFollowTheTimingTableDividedBySpeed) {
    std::vector<std::string> rounds;
    EventCenter::instance->AddListener(GameEventTypeDefine::ShowBattleRound,
                                       CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam& p) {
                                           rounds.push_back(std::any_cast<std::string>(p));
                                       }));
    auto model = Parse(ThreeRounds());
    ASSERT_NE(Replay(model), nullptr);
    Run(2.5);
    EXPECT_EQ(rounds, (std::vector<std::string>{"10|1", "10|2", "10|3"}));
    const struct {
        const char* step;
        double at;
    } expected[] = {
        {"ShowBattleRound 10|1", 0},   {"Run 1 0", 0},           {"Attack 1 0", 0.075},  {"BeAttack 2 0", 0.175},
        {"Return 1 0", 0.325},         {"UseSkill 1 1", 0.38},   {"BeAttack 2 1", 0.58}, {"ShowBattleRound 10|2", 1.08},
        {"Run 2 1", 1.08},             {"Attack 2 1", 1.155},    {"BeAttack 1 0", 1.255}, {"Return 2 1", 1.405},
        {"ShowBattleRound 10|3", 1.455}, {"WaitResuet", 1.83},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.step);
        EXPECT_AT(When(e.step), e.at, kSlack);
    }
    EXPECT_EQ(Count("WaitResuet"), 1);
    EXPECT_TRUE(model->end);
    // The crit of 700 and the two hits of 100 on (2,0), then the last blow: nothing is left.
    BattlePanel* view = nullptr;
    for (plat::GameObject* go = stage->GetChild(0); go; go = nullptr) view = go->GetComponent<BattlePanel>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetHero(0, 2)->nowHp, 0);
    EXPECT_EQ(view->GetHero(1, 2)->nowHp, 5000 - 100 - 50);
}

TEST_F(BattleFixture, NoRoundsEndAtOnceAndAnEmptyRoundIsAnnouncedAndPassed) {
    Replay(Parse(Record(10, {})));
    EXPECT_EQ(When("WaitResuet"), 0);
    trace.clear();
    Replay(Parse(Record(10, {Round({}), Round({Act(1, 0, 61000001, {Change(2, 0, {1}, {1})})})})));
    EXPECT_EQ(When("ShowBattleRound 10|1"), 0);
    EXPECT_EQ(When("ShowBattleRound 10|2"), 0);
    EXPECT_EQ(When("Run 1 0"), 0);
}

// A change of speed re-times only what is scheduled after it: the hit the effect scheduled at
// the strike keeps its time, the return after it takes a third instead of a half of its 0.3.
TEST_F(BattleFixture, ASpeedChangeMidRoundRetimesOnlyLaterSteps) {
    Replay(Parse(Record(10, {Round({Act(1, 0, 61000001, {Change(2, 0, {1}, {1})})})})));
    Run(0.1); // struck at 0.075; the hit is due at 0.175
    BattlePanel::SetTimeScale(2);
    Run(1);
    EXPECT_AT(When("BeAttack 2 0"), 0.175, kSlack);
    EXPECT_AT(When("Return 1 0"), 0.175 + 0.1, kSlack);
    EXPECT_AT(When("WaitResuet"), 0.175 + 0.1 + 0.1 / 3, kSlack);
}

// A skip in round 3 of 5 ends the replay at once; round 3 plays out, round 4 never begins, and
// a second skip changes nothing.
TEST_F(BattleFixture, ASkipInRoundThreeEndsAtOnceLetsTheRoundFinishAndStopsThere) {
    std::vector<json> rounds;
    for (int i = 0; i < 5; ++i) rounds.push_back(Round({Act(1, 0, 61000001, {Change(2, 0, {1}, {1})})}));
    BattlePanel* view = Replay(Parse(Record(10, rounds)));
    while (When("ShowBattleRound 10|3") < 0 && Now() - start < 5) Frame(kStep);
    Run(0.1);
    const double skippedAt = Now() - start;
    view->TiaoGuo();
    EXPECT_AT(When("WaitResuet"), skippedAt, 1e-6);
    view->TiaoGuo();
    Run(3);
    EXPECT_EQ(Count("WaitResuet"), 1);
    EXPECT_GT(When("Return 1 0"), 0);
    EXPECT_GT(Count("Return 1 0"), 2); // round 3's return came after the skip
    EXPECT_EQ(When("ShowBattleRound 10|4"), -1);
    EXPECT_EQ(When("ShowBattleRound 10|5"), -1);
}

// What the record names but cannot be shown is logged and passed over: a skill with no row (once
// per id), an actor or target without a view, a slot outside 0..5; the replay still ends.
TEST_F(BattleFixture, UnknownSkillsAndCombatantsAreLoggedOnceAndPassedOver) {
    testsupport::LogCapture log;
    auto record = Record(10, {Round({Act(1, 0, 777, {Change(2, 0, {1}, {1})}), Act(1, 0, 777, {Change(2, 0, {1}, {1})}),
                                     Act(1, 5, 61000001, {Change(2, 0, {1}, {1})}),
                                     Act(1, 0, 61000001, {Change(2, 4, {1}, {1})})},
                                    {Change(2, 3, {10}, {1})})},
                         {Hero(0, 10001, 5000), Hero(9, 10002, 5000), Hero(-1, 10003, 5000)});
    BattlePanel* view = Replay(Parse(record));
    Run(1);
    EXPECT_EQ(Lines(log, "技能:777不存在"), 1);
    EXPECT_GE(Lines(log, "no slot marker for slot 9"), 1);
    EXPECT_GE(Lines(log, "no slot marker for slot -1"), 1);
    EXPECT_GE(Lines(log, "no combatant 1 5 for the actor"), 1);
    EXPECT_GE(Lines(log, "no combatant 2 3 for the round start"), 1);
    EXPECT_EQ(view->cells.size(), 3u); // (1,0) and both defenders
    EXPECT_GE(When("WaitResuet"), 0);
}

// Substitutions: the reserve named by template comes in at the slot and rest point of the
// combatant it replaces, marked for its entrance effect; a substitution without a reserve is
// logged and the replay goes on.
TEST_F(BattleFixture, AReserveTakesTheSlotAndRestPointOfTheFallenCombatant) {
    json record = Record(11, {Round({Act(1, 0, 61000001, {Change(2, 0, {5000}, {1})})})});
    json& cell = record["battleLog"]["roundMps"][0]["cells"][0];
    cell["changeHeros"] = {{{"a", 2}, {"b", 10003}, {"c", 0}}, {{"a", 2}, {"b", 99}, {"c", 1}}};
    record["battleLog"]["defencerQqs"] = json::array({Hero(3, 10003, 4000)});
    testsupport::LogCapture log;
    BattlePanel* view = Replay(Parse(record));
    const plat::Vec3 rest = view->GetHero(0, 2)->startPoint;
    Run(1);
    BattleHeroCell* in = view->GetHero(0, 2);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->hero->templeteId, 10003);
    EXPECT_EQ(in->nowHp, 4000);
    EXPECT_EQ(in->startPoint, rest);
    EXPECT_EQ(in->renderQ, BattlePanel::GetHeroRenderQ(0));
    EXPECT_EQ(view->battleModel->defencer.qianpais[0].pos, 0);
    EXPECT_GE(Lines(log, "no reserve of template 99"), 1);
    EXPECT_GE(When("WaitResuet"), 0);
}

TEST_F(BattleFixture, DepthsFollowTheOwnersPanel) {
    BattlePanel* view = Replay(Parse(Record(10, {})));
    EXPECT_EQ(view->pDepth, 10);
    EXPECT_EQ(view->numLayer->GetComponent<plat::UIPanel>()->depth(), 51);
    EXPECT_EQ(view->GetHero(0, 1)->hpPanel->depth(), 55);
    EXPECT_EQ(view->GetHero(1, 1)->renderQ, 13);
    EXPECT_EQ(BattlePanel::GetHeroRenderQ(5), 28);
    EXPECT_EQ(BattlePanel::GetHeroRenderQ(6), 0);
}

// A damaged speed preference below 1 plays at setting 1 rather than stopping the replay.
TEST_F(BattleFixture, ASpeedSettingBelowOneIsTakenAsOne) {
    testsupport::LogCapture log;
    for (int bad : {0, -5}) {
        BattlePanel::SetTimeScale(bad);
        EXPECT_EQ(BattlePanel::timeScale, 2);
    }
    BattlePanel::SetTimeScale(9); // above the table's range: used as stored
    EXPECT_EQ(BattlePanel::timeScale, 10);
    EXPECT_EQ(Lines(log, "taken as 1"), 2);
}

// A skill shakes the view by frames, whatever the speed: nine offsets, then back to rest.
TEST_F(BattleFixture, ASkillShakesTheViewNineFramesWhenShakingIsOn) {
    game().dataPool->ifShake = true;
    BattlePanel* view = Replay(Parse(Record(10, {Round({Act(1, 1, 61000002, {Change(2, 0, {1}, {1})})})})));
    std::vector<float> ys;
    for (int i = 0; i < 11; ++i) {
        Frame(kStep);
        ys.push_back(view->gameObject()->localPosition().y);
    }
    EXPECT_EQ(ys, (std::vector<float>{-8, 8, -6, 6, -4, 4, -2, 2, 0, 0, 0}));
    EXPECT_EQ(view->zpIndex, 0);
    EXPECT_FALSE(view->zp);
}

// A campaign boss replay tells the level screens when it goes, with the view.
TEST_F(BattleFixture, ACampaignBossReplayAnnouncesItsEndWhenDestroyed) {
    std::vector<int> raised;
    for (int id : {GameEventTypeDefine::ShowGuanQia, GameEventTypeDefine::ShowGuanQiaMiaoShu})
        EventCenter::instance->AddListener(id, CallBackFunctionWithObject::Keyed(this, uintptr_t(id), [&raised, id](const EventParam&) {
                                               raised.push_back(id);
                                           }));
    json record = Record(1, {});
    record["operate"] = 2;
    BattlePanel* view = Replay(Parse(record));
    // While the boss's result screen is up, it tells the story viewer when it closes.
    ui->Destroy(PANEL_ID::BattleResultPanel);
    Frame();
    EXPECT_EQ(raised, (std::vector<int>{GameEventTypeDefine::ShowGuanQiaMiaoShu}));
    raised.clear();
    runtime().Destroy(view->gameObject());
    Frame();
    EXPECT_EQ(raised, (std::vector<int>{GameEventTypeDefine::ShowGuanQia, GameEventTypeDefine::ShowGuanQiaMiaoShu}));
    raised.clear();
    Replay(Parse(Record(1, {})));
    runtime().Destroy(stage->GetChild(stage->childCount() - 1));
    Frame();
    EXPECT_TRUE(raised.empty());
}

// A new record on a view whose effect is still in flight: the old hit is dropped, the old record
// stays readable until then, and the new replay runs alone.
TEST_F(BattleFixture, AnEffectInFlightFromTheLastRecordIsDroppedOnANewOne) {
    BattlePanel* view = Replay(Parse(Record(10, {Round({Act(1, 0, 61000001, {Change(2, 0, {7}, {1})})})})));
    Run(0.1); // struck; the hit is due at 0.175
    ASSERT_GE(When("Attack 1 0"), 0);
    view->Clear();
    trace.clear();
    view->SetBattleModel(Parse(Record(10, {Round({Act(2, 1, 61000001, {Change(1, 1, {3}, {1})})})})));
    Run(1);
    EXPECT_EQ(Count("BeAttack 2 0"), 0);
    EXPECT_EQ(Count("BeAttack 1 1"), 1);
    EXPECT_EQ(view->GetHero(0, 2)->nowHp, 5000);
    EXPECT_EQ(Count("WaitResuet"), 1);
}

namespace {

// The replay with the sound channels of the main game and a backend that records every play.
class ReplaySoundTest : public BattleFixture {
protected:
    ReplaySoundTest() {
        plat::AudioBackend::Install(&backend);
        // Clips shorter than a step of the replay, so that every sound finds a free channel.
        plat::NamedAssets<plat::AudioClip>::SetLoader([](const std::string& path) { return plat::AudioClip::Silent(path, 0.01f); });
        audio = runtime().Create("Audio");
        auto* one = runtime().Create("yinxiao1", audio)->AddComponent<plat::AudioSource>();
        auto* two = runtime().Create("yinxiao2", audio)->AddComponent<plat::AudioSource>();
        audio->AddComponent<AudioManager>()->yinxiaoSource = {one, two};
        game().dataPool->uiData->showSkillYinXiao = true;
        for (StaticSkillVo& s : tables.staticSkillPool->datapool)
            if (s.templateId == kSkill) s.yinxiao1 = "skill1";
        StubPanel(ToInt(PANEL_ID::BattlePanel2));
        Frame();
    }
    ~ReplaySoundTest() override {
        runtime().Destroy(audio);
        Frame(0.0);
        plat::AudioBackend::Install(nullptr);
        plat::NamedAssets<plat::AudioClip>::Clear();
    }
    // How many plays of a clip whose name holds `fragment`.
    int Heard(const std::string& fragment) const {
        int n = 0;
        for (const auto& r : backend.Plays()) n += r.clip.find(fragment) != std::string::npos;
        return n;
    }

    plat::NullAudioBackend backend;
    plat::GameObject* audio = nullptr;
};

// A campaign fight is heard only on the main screen's campaign tab with no full-screen battle
// over it; any other fight is heard wherever the player is.
TEST_F(ReplaySoundTest, CampaignFightsAreHeardOnlyOnTheCampaignTab) {
    const struct {
        const char* what;
        int type;
        int page; // 0: no main screen
        bool fullScreen;
        bool heard;
    } cases[] = {
        {"campaign on its tab", 1, 2, false, true},
        {"campaign on the city tab", 1, 1, false, false},
        {"campaign without a main screen", 1, 0, false, false},
        {"campaign under the full-screen battle", 1, 2, true, false},
        {"arena on the city tab", 10, 1, false, true},
        {"arena under the full-screen battle", 10, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BattleReplayHooks::hooks.mainDownPage = [page = c.page] { return page; };
        if (c.fullScreen) ui->Create(PANEL_ID::BattlePanel2);
        Frame();
        backend.ClearRecords();
        trace.clear();
        Replay(Parse(Record(c.type, {Round({Act(1, 0, kNormal, {Change(2, 0, {1}, {1})}),
                                            Act(1, 1, kSkill, {Change(2, 1, {1}, {1})})})})));
        Run(2);
        ASSERT_EQ(Count("WaitResuet"), 1);
        EXPECT_EQ(Heard("zhujuePT"), c.heard ? 1 : 0);
        EXPECT_EQ(Heard("skill1"), c.heard ? 1 : 0);
        ui->Destroy(PANEL_ID::BattlePanel2);
        ui->Destroy(PANEL_ID::BattleResultPanel);
        for (size_t i = stage->childCount(); i-- > 0;) runtime().Destroy(stage->GetChild(i));
        Frame();
    }
}

} // namespace
