/*
 * Tests the result panel as the end of a replay brings it up. End builds a battle record, stores
 * the drop text, creates the panel and passes the record through the fill hook of BattlePanel.
 * What appears depends on the record's type, 11 for a race battle and 12 for a knockout one, and
 * on the static NowBattleType and lastJiFen of the race screen, so these are set before End.
 * Sounds are recorded by a null audio backend, and the fixture counts how often the automatic
 * battle event is raised.
 */
#include <gtest/gtest.h>

#include "XueZhanFixture.h"
#include "battle/record/BattleModel.h"
#include "battle/replay/BattlePanel.h"
#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/widgets/UILabel.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "pvp/arena/panels/XueZhanJJCPanel.h"
#include "pvp/arena/panels/XueZhanResultPanel.h"

namespace {

using json = nlohmann::json;
const std::string kW = "XueZhanResultPanel/Window/";

plat::NullAudioBackend& Audio() {
    // The backend is installed by address, so it is static and outlives every test. Its records
    // would carry over as well, which is why the constructor clears them.
    static plat::NullAudioBackend backend;
    return backend;
}

class XueZhanResultTest : public XueZhanTest {
protected:
    XueZhanResultTest() {
        StubPanel(ToInt(PANEL_ID::BattlePanel2));
        Audio().ClearRecords();
        plat::AudioBackend::Install(&Audio());
        plat::GameObject* sound = runtime().Create("Audio");
        auto* channel = runtime().Create("yinxiao1", sound)->AddComponent<plat::AudioSource>();
        AudioManager* manager = sound->AddComponent<AudioManager>();
        manager->yinxiaoSource = {channel};
        // The manager gets a silent clip under the name that Victories() looks for, so the victory
        // sound can be played and recorded without an asset.
        manager->clips.push_back(plat::AudioClip::Silent("33_VictoryAndSettlement", 1.0f));
        game().dataPool->xuezhanAutoBattle = false;
        XueZhanJJCPanel::NowBattleType = 1;
        XueZhanJJCPanel::lastJiFen = 0;
        EventCenter::instance->AddListener(GameEventTypeDefine::XueZhanAutoBattle,
                                           CallBackFunctionWithObject::Keyed(this, 1, [this](const EventParam&) { ++raised; }));
    }
    ~XueZhanResultTest() override {
        // The global backend and the race screen's statics are put back, as other tests in the
        // same run would otherwise see them.
        plat::AudioBackend::Install(nullptr);
        XueZhanJJCPanel::NowBattleType = 1;
        XueZhanJJCPanel::lastJiFen = 0;
    }
    // The replay's end: the drop stored, 1047 opened and handed the record.
    XueZhanResultPanel* End(int battleType, int winCamp, const std::string& drop = "", bool frame = true) {
        // The record lives only until End returns, while args holds just its address, so nothing
        // may read it through args later.
        BattleModel record;
        record.battleType = battleType;
        record.winCamp = winCamp;
        record.dropData = drop;
        record.attacker.roleName = "甲";
        record.attacker.templateId = 11;
        record.defencer.roleName = "乙";
        record.defencer.templateId = 12;
        // The drop text goes into the shared tip data as well as the record, and before the panel
        // is created.
        game().dataPool->tipData.param2 = drop;
        plat::GameObject* go = ui->Create(PANEL_ID::XueZhanResultPanel);
        BattleResultArgs args;
        args.record = &record;
        if (BattlePanel::resultHooks.fillPanel) BattlePanel::resultHooks.fillPanel(PANEL_ID::XueZhanResultPanel, go, "Create", args);
        // The countdown test passes false here, so that no frame has run before it reads the first
        // number.
        if (frame) Frame();
        return go ? go->GetComponent<XueZhanResultPanel>() : nullptr;
    }
    int Victories() const {
        int n = 0;
        // The comparison adds 1 for each play of the victory clip and 0 for others.
        for (const auto& p : Audio().Plays()) n += p.clip == "33_VictoryAndSettlement";
        return n;
    }
    int raised = 0;
};

TEST_F(XueZhanResultTest, RaceBattleShowsPointsAndSummedCoins) {
    Receive(json{{"pd", XueZhanModel::kPd}, {"jifen", 808}, {"battleTime", 6}});
    // The change shown is the model's score minus this one: 808 - 820 gives (-12).
    XueZhanJJCPanel::lastJiFen = 820;
    XueZhanJJCPanel::NowBattleType = 0;
    // Entries of the same kind add up, so 30 and 20 give 50, and the malformed "x|y" at the end is
    // ignored.
    ASSERT_TRUE(End(11, 1, "1|0|5000#4|0|30#4|0|20#x|y"));
    EXPECT_EQ(Text(kW + "rewardGroup/txtJinBi"), "5000");
    EXPECT_EQ(Text(kW + "rewardGroup/txtJJB"), "50");
    EXPECT_EQ(Text(kW + "rewardGroup/txtJiFen"), "808(-12)");
    EXPECT_EQ(Text(kW + "rewardGroup/txtTime"), "6/10");
    EXPECT_EQ(Text(kW + "side1/txtResult1"), "WIN");
    EXPECT_TRUE(Active(kW + "rewardGroup"));
    EXPECT_FALSE(Active(kW + "group32"));
    EXPECT_EQ(Victories(), 1);
    EXPECT_EQ(XueZhanResultPanel::JiFenText(830, 820), "830(+10)");
}

// The coins of a drop text add up to the end of 64 bits and stay there instead of wrapping.
TEST(XueZhanResultCoins, SumsHoldAtTheEndOfSixtyFourBits) {
    std::string drops; // ten of the widest counts the text takes pass 2^63
    for (int i = 0; i < 10; ++i) drops += "1|0|999999999999999999#4|0|999999999999999999#";
    // Nine of the wide counts still fit into 64 bits and the tenth does not. The extra coin then
    // shows that adding to a sum already at its limit leaves it there.
    const XueZhanResultPanel::Coins c = XueZhanResultPanel::SumDrops(drops + "1|0|1");
    EXPECT_EQ(c.jinBi, INT64_MAX);
    EXPECT_EQ(c.jjb, INT64_MAX);
}

TEST_F(XueZhanResultTest, KnockoutReplayNamesTheStage) {
    // The label names the stage that the winner reaches, so round 32 gives the last 16. Only the
    // final uses the verb for winning a title, and round 1, which has no stage, gives an empty
    // name with the usual verb.
    struct Case {
        int round;
        const char* stage;
        const char* verb;
    } cases[] = {{32, "16强赛", "进入"}, {16, "8强赛", "进入"}, {4, "半决赛", "进入"}, {2, "总冠军", "获得"}, {1, "", "进入"}};
    for (const Case& c : cases) {
        XueZhanJJCPanel::NowBattleType = c.round;
        ASSERT_TRUE(End(12, 2));
        EXPECT_EQ(Text(kW + "group32/txtLabel32"), c.stage) << c.round;
        EXPECT_EQ(Text(kW + "group32/txtWordRight"), c.verb) << c.round;
        EXPECT_EQ(Text(kW + "group32/txtWord"), "乙");
        EXPECT_EQ(Text(kW + "side2/txtResult2"), "WIN");
        EXPECT_FALSE(Active(kW + "rewardGroup"));
        // Each round needs a new panel, so the old one is destroyed and given a frame to go before
        // the next End.
        ui->Destroy(PANEL_ID::XueZhanResultPanel);
        Frame();
    }
    EXPECT_EQ(Victories(), 0) << "a defender's win plays no sound";
    // A race record ends as a race result whatever was last asked for.
    XueZhanJJCPanel::NowBattleType = 8;
    ASSERT_TRUE(End(11, 1));
    EXPECT_TRUE(Active(kW + "rewardGroup"));
}

// The winner's label is drawn gold and the loser's pale violet, whichever side won.
TEST_F(XueZhanResultTest, ResultLabelsTakeTheWinAndLoseGradients) {
    using plat::Color;
    const std::pair<Color, Color> win{Color::FromBytes(255, 199, 89), Color::FromBytes(255, 241, 183)};
    const std::pair<Color, Color> lose{Color::FromBytes(156, 142, 192), Color::FromBytes(183, 206, 227)};
    XueZhanJJCPanel::NowBattleType = 0;
    for (int winCamp : {1, 2}) {
        ASSERT_TRUE(End(11, winCamp));
        for (const char* path : {"side1/txtResult1", "side2/txtResult2"}) {
            plat::GameObject* go = Find(kW + path);
            auto* label = go ? go->GetComponent<plat::UILabel>() : nullptr;
            ASSERT_TRUE(label) << path;
            // The expected colours follow the label's own text, so this loop alone would not
            // notice a wrong winner; the check after it ties WIN to the right side.
            const auto& want = label->text() == "WIN" ? win : lose;
            EXPECT_TRUE(label->applyGradient()) << winCamp << " " << path;
            EXPECT_EQ(label->gradientTop(), want.first) << winCamp << " " << path;
            EXPECT_EQ(label->gradientBottom(), want.second) << winCamp << " " << path;
        }
        EXPECT_EQ(Text(kW + (winCamp == 1 ? "side1/txtResult1" : "side2/txtResult2")), "WIN");
        ui->Destroy(PANEL_ID::XueZhanResultPanel);
        Frame();
    }
}

TEST_F(XueZhanResultTest, AutomaticContinueCountsDownAndClosesOnce) {
    game().dataPool->xuezhanAutoBattle = true;
    // The replay panel is opened first, because closing the result is expected to close it too.
    ui->Create(PANEL_ID::BattlePanel2);
    Frame();
    XueZhanJJCPanel::NowBattleType = 0;
    ASSERT_TRUE(End(11, 1, "", false));
    std::vector<std::string> seen;
    // At most 40 steps of 0.1 seconds, so the loop ends after four seconds even if the panel never
    // closes.
    for (int i = 0; i < 40 && IsOpen(PANEL_ID::XueZhanResultPanel); ++i) {
        const std::string t = Text(kW + "imgCountDown");
        // A number is stored only when it changes, which leaves one entry for each step of the
        // countdown.
        if (seen.empty() || seen.back() != t) seen.push_back(t);
        AdvanceTime(0.1);
    }
    EXPECT_FALSE(IsOpen(PANEL_ID::XueZhanResultPanel));
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_FALSE(IsOpen(PANEL_ID::BattlePanel2));
    EXPECT_EQ(raised, 1);
}

TEST_F(XueZhanResultTest, WithoutAutomaticNoCountdownAndClosingRaisesOnce) {
    ASSERT_TRUE(End(11, 1));
    EXPECT_FALSE(Active(kW + "imgCountDown"));
    // Four seconds are more than the automatic countdown from 3 takes, so a hidden timer would
    // have closed the panel by now.
    AdvanceTime(4.0);
    EXPECT_TRUE(IsOpen(PANEL_ID::XueZhanResultPanel));
    ui->Destroy(PANEL_ID::XueZhanResultPanel);
    Frame();
    // Closing by hand raises the event just as the countdown does, and again only once.
    EXPECT_EQ(raised, 1);
}

} // namespace
