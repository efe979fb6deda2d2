/*
 * Feeds drop strings such as "1|0|500#14|0|80" to the reward parser and to the two result screens,
 * and checks what the player would see and what is left in the pool, in storage and in the raised
 * events. Parsing is tested directly. The screen tests put the drop into the pool's tipData,
 * create the panel, call its Create with the outcome and battle type, and step the frame clock. A
 * test that shows the full screen several times destroys it and runs a frame in between, so that
 * each case starts from a new panel.
 */
#include "BattleFixture.h"

#include "battle/replay/BattlePanel.h"
#include "battle/replay/BattleResultKey.h"
#include "battle/screens/BattleDropList.h"
#include "battle/screens/BattleResultPanel.h"
#include "battle/screens/BattleSimpleResultPanel.h"
#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/runtime/NamedAssets.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/config/StaticGameLevelPool.h"
#include "startup/config/StaticGuideTipPool.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/text/AITool.h"
#include "ui/panels/OpenSystemModel.h"
#include "ui/rewards/BattleFourResultBar.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/SelfCheckBox.h"

namespace {

using Entry = BattleDropList::Entry;

// Turns each entry into its "type|id|number" text, so a whole list can be compared at once, order
// included, and a failure prints readable values.
std::vector<std::string> Texts(const BattleDropList& l) {
    std::vector<std::string> out;
    for (const Entry& e : l.entries) out.push_back(e.ToString());
    return out;
}

// The hooks read the fields below at the moment they are called, so a test picks its level by
// assigning the field before it opens the panel.
class BattleResultPanelTest : public BattleFixture {
protected:
    BattleResultPanelTest() {
        pool().SetServerTime(1797746400000);
        pool().hooks.guajiLevel = [this] { return level; };
        pool().hooks.zhuanshen = [] { return 0; };
        BattlePanel::resultHooks.wuJinAttackTime = [this] { return attackTime; };
        files["UI/BattlePanel/BattlePanel2"] =
            R"({"format":1,"root":{"name":"BattlePanel2","components":[{"type":"UIPanel"},{"type":"BasePanel","panelIdString":"BattlePanel2","useTween":false}]}})";
        // Keeps each payload in order, so a test can tell "go on" (true) from "finished" (false).
        // The cast is by value and throws if the event ever carries something other than a bool.
        EventCenter::instance->AddListener(GameEventTypeDefine::WuJinLianXu, CallBackFunctionWithObject::Keyed(this, 1, [this](const EventParam& p) {
                                               lianXu.push_back(std::any_cast<bool>(p));
                                           }));
    }

    DataPool& pool() { return *game().dataPool; }
    // The drop has to be in the pool before the panel is filled, because Create takes just the
    // outcome and the type. Returns null if the panel or its component is missing; one frame is
    // run in either case, so checks see the panel after a step.
    BattleResultPanel* Open(bool win, int type, const std::string& drop) {
        pool().tipData.param2 = drop;
        plat::GameObject* go = ui->Create(PANEL_ID::BattleResultPanel);
        BattleResultPanel* p = go ? go->GetComponent<BattleResultPanel>() : nullptr;
        if (p) p->Create(win, type);
        Frame(kStep);
        return p;
    }
    static std::string Path(const std::string& rest) { return "UIRoot/Center/BattleResultPanel/Window/" + rest; }

    // Level 10 is below the check box's limit of 30, matches none of the guide voice levels, and
    // lies between the repeat levels used in the tips test.
    int level = 10;
    int attackTime = 100;
    std::vector<bool> lianXu;
};

} // namespace

// The common screen merges currency-like types and totals experience; the short result merges
// another set and always lists experience. Bad entries are skipped and the rest still shows.
TEST(BattleDropListTest, MergesByTypeOrByIdAndSkipsBadEntries) {
    // The two type 1 parts add up to 500 + 300 = 800. A merged entry has no single id left, so it
    // carries the negated type, here -1. The 80 experience goes to exp and stays out of the
    // entries.
    auto common = BattleDropList::Parse("1|0|500#1|0|300#14|0|80", false);
    EXPECT_EQ(Texts(common), (std::vector<std::string>{"1|-1|800"}));
    EXPECT_EQ(common.exp, 80);
    // In this drop the experience is listed as an entry as well, 14|-14|80, while the type 6 item
    // keeps its own id.
    auto two = BattleDropList::Parse("14|0|80#6|10000010|1", false);
    EXPECT_EQ(Texts(two), (std::vector<std::string>{"14|-14|80", "6|10000010|1"}));
    // The index is not the position in entries: the showcased item is second in the list, yet its
    // index is 0.
    EXPECT_EQ(two.showcaseIndex, 0);
    EXPECT_EQ(two.showcase, "6|10000010|1");
    // The flag decides which types merge. Type 39 merges on the common screen (1 + 2 = 3) and
    // stays split by id in the short result; type 50 does the reverse.
    EXPECT_EQ(Texts(BattleDropList::Parse("39|5|1#39|6|2", false)), (std::vector<std::string>{"39|-39|3"}));
    EXPECT_EQ(Texts(BattleDropList::Parse("39|5|1#39|6|2", true)), (std::vector<std::string>{"39|5|1", "39|6|2"}));
    EXPECT_EQ(Texts(BattleDropList::Parse("50|5|1#50|6|2", false)), (std::vector<std::string>{"50|5|1", "50|6|2"}));
    EXPECT_EQ(Texts(BattleDropList::Parse("50|5|1#50|6|2", true)), (std::vector<std::string>{"50|-50|3"}));
    EXPECT_EQ(Texts(BattleDropList::Parse("1|0|5#14|0|7#14|0|3", true)), (std::vector<std::string>{"1|-1|5", "14|-14|10"}));
    testsupport::LogCapture log;
    // Three bad parts, one error each: a missing field, a type that is not a number, and a count
    // beyond the 32-bit range. The good part after them must still come through.
    auto bad = BattleDropList::Parse("1|0#x|1|2#1|0|99999999999#6|7|1", false);
    EXPECT_EQ(Texts(bad), (std::vector<std::string>{"6|7|1"}));
    EXPECT_EQ(log.Errors().size(), 3u);
    EXPECT_TRUE(BattleDropList::Parse("", false).entries.empty());
}

// Rows of four at (300, -120 k); the frame, bottom group and list follow the row count, every icon
// and its texts below the "获得奖励" title and inside the frame, above the bottom buttons; an
// empty drop shows the player's head under "玩家".
TEST_F(BattleResultPanelTest, RewardRowsAndFrameFollowTheDrop) {
    struct Case {
        std::string drop;
        size_t rows;
        int frame;
        float bottom;
    };
    std::string nine;
    // Nine different ids, 100 to 108, so nothing can merge and the list needs three rows of four.
    // The separator is left out before the first part.
    for (int i = 0; i < 9; ++i) nine += (i ? "#" : "") + std::string("5|") + std::to_string(100 + i) + "|1";
    // One, five and nine entries give one, two and three rows; the first drop has three parts but
    // merges to one entry. The frame grows by 110 and then by 60, and the bottom group moves by
    // 100 and then 72, so the sizes are not a plain multiple of the rows and each case pins its
    // own.
    const std::vector<Case> cases = {{"1|0|500#1|0|300#14|0|80", 1, 535, 0},
                                     {"5|1|1#5|2|1#5|3|1#5|4|1#5|5|1", 2, 645, -100},
                                     {nine, 3, 705, -172}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drop);
        BattleResultPanel* p = Open(true, 2, c.drop);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->bars.size(), c.rows);
        for (size_t k = 0; k < c.rows; ++k) EXPECT_EQ(p->bars[k]->gameObject()->localPosition(), (plat::Vec3{300, -120.f * float(k), 0}));
        EXPECT_EQ(p->imgZhanDouShengLi->height(), c.frame);
        EXPECT_EQ(p->groupBtm->localPosition().y, c.bottom);
        // The group counts 110 for each row although the rows stand 120 apart, so three rows give
        // 330.
        EXPECT_EQ(p->rewardGroup->height(), int(c.rows) * 110);
        EXPECT_EQ(driver.LabelText(Path("txtDropTitle")), "获得奖励");
        // In these rectangles y is the bottom edge and yMax the top one. A widget must therefore
        // end below the title's y and start above both the frame's bottom and the top of the
        // buttons.
        const plat::Rect title = p->txtDropTitle->WorldRect(), frame = p->imgZhanDouShengLi->WorldRect();
        const plat::Rect buttons = p->btnInfo->GetComponent<plat::Widget>()->WorldRect();
        for (const auto& bar : p->bars)
            for (const plat::Widget* w : bar->gameObject()->GetComponentsInChildren<plat::Widget>(false)) {
                const plat::Rect r = w->WorldRect();
                EXPECT_LE(r.yMax(), title.y) << w->gameObject()->Path();
                EXPECT_GE(r.y, std::max(frame.y, buttons.yMax())) << w->gameObject()->Path();
            }
        // 2001 is the result panel's id as a number. The frame lets the removal finish before the
        // next case opens the same id.
        ui->DestroyInt(2001);
        Frame(kStep);
    }
    BattleResultPanel* merged = Open(true, 2, "1|0|500#1|0|300#14|0|80");
    EXPECT_EQ(merged->exp, 80);
    EXPECT_EQ(driver.LabelText(Path("groupWin/txtExp")), "80");
    // Looks for 800 inside the text instead of comparing all of it, so any markup around the
    // number does not matter.
    EXPECT_EQ(merged->bars[0]->items[0]->txtNum->text().find("800") != std::string::npos, true);
    ui->DestroyInt(2001);
    Frame(kStep);
    // A loss with nothing to show covers two switches at once: no bars are built and the title
    // changes, and the fail group replaces the win group.
    BattleResultPanel* empty = Open(false, 2, "");
    EXPECT_TRUE(empty->bars.empty());
    EXPECT_EQ(driver.LabelText(Path("txtDropTitle")), "玩家");
    EXPECT_TRUE(empty->imgHead->gameObject()->activeSelf());
    EXPECT_TRUE(empty->groupFail->activeSelf());
    EXPECT_FALSE(empty->groupWin->activeSelf());
}

// A first reward opens the showcase with its picture; it cannot be dismissed for 4 s; a
// suppressed result never starts it.
TEST_F(BattleResultPanelTest, AFirstRewardShowsTheShowcase) {
    BattleResultPanel* p = Open(true, 1, "14|0|80#6|10000010|1");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->groupXinShouReward->activeSelf());
    EXPECT_EQ(p->xinShouRewardIcon->spriteName(), "1");
    EXPECT_FALSE(p->eft->activeSelf());
    // The click itself succeeds, since something is there to receive it; what the first four
    // seconds block is its effect.
    ASSERT_TRUE(driver.Click(Path("groupXinShouReward"))) << driver.lastError();
    EXPECT_TRUE(p->groupXinShouReward->activeSelf());
    // Just past the four seconds, so the same click now closes the showcase and the effect held
    // back behind it appears.
    Run(4.1);
    ASSERT_TRUE(driver.Click(Path("groupXinShouReward"))) << driver.lastError();
    EXPECT_FALSE(p->groupXinShouReward->activeSelf());
    EXPECT_TRUE(p->eft->activeSelf());
    ui->DestroyInt(2001);
    Frame(kStep);
    // Open cannot be used here: skip must be set after the panel exists but before Create runs, so
    // the steps are done by hand.
    pool().tipData.param2 = "6|10000011|1";
    BattleResultPanel* skipped = ui->Create(PANEL_ID::BattleResultPanel)->GetComponent<BattleResultPanel>();
    skipped->skip = true;
    skipped->Create(true, 1);
    EXPECT_FALSE(skipped->groupXinShouReward->activeSelf());
}

// The day's box: shown for the campaign and the tower above level 30; ticking stores the server
// time, unticking "show"; a tap on the disabled box explains the unlock.
TEST_F(BattleResultPanelTest, TheCheckBoxStoresTheDaysChoice) {
    // Tests both sides of the limit: at 30 the box is hidden, at 31 it is shown.
    level = 30;
    EXPECT_FALSE(Open(false, 1, "")->groupCheck->gameObject()->activeSelf());
    ui->DestroyInt(2001);
    Frame(kStep);
    level = 31;
    BattleResultPanel* p = Open(true, 3, "1|0|5");
    ASSERT_TRUE(p->groupCheck->gameObject()->activeSelf());
    // The key is spelled out here, as role id, outcome and battle type, so a change to the stored
    // format makes this test fail.
    const std::string key = pool().roleVo.roleId + "#WinResult3";
    ASSERT_TRUE(driver.Click(Path("groupBtm/groupCheck"))) << driver.lastError();
    EXPECT_EQ(localStorage::getItem(key), std::to_string(pool().GetServerTime()));
    ASSERT_TRUE(driver.Click(Path("groupBtm/groupCheck")));
    EXPECT_EQ(localStorage::getItem(key), "show");
    // A disabled box still takes the tap but answers with a tip. The comparison covers the whole
    // tip list, so the two earlier clicks must have raised none.
    p->groupCheck->SetEnable(false);
    ASSERT_TRUE(driver.Click(Path("groupBtm/groupCheck")));
    EXPECT_EQ(ui->tips, (std::vector<std::string>{"通关1-30解锁今日不再提示"}));
    ui->DestroyInt(2001);
    Frame(kStep);
    // Same level as before but type 2, so it is the battle type that hides the box.
    EXPECT_FALSE(Open(true, 2, "")->groupCheck->gameObject()->activeSelf());
}

// A tower run closes the screen itself after 2.5 s counting 2, 1, 0, and asks for the next
// fight while runs are left; the last run closes the full-screen battle too.
TEST_F(BattleResultPanelTest, ATowerRunClosesItselfAndGoesOn) {
    ASSERT_NE(ui->Create(PANEL_ID::BattlePanel2), nullptr);
    pool().inFuBenBattle = true;
    // Closing uses up one run: 3 becomes 2 and the event says true. Further down 1 becomes 0, the
    // event says false, and the battle panel goes too.
    pool().uiData->wujinTiaoZhan10 = 3;
    BattleResultPanel* p = Open(true, 3, "1|0|5");
    ASSERT_TRUE(p->autoClose);
    std::vector<std::string> shown;
    const double t0 = Now();
    // Records the countdown label each time it changes. The three-second cap ends the loop if the
    // panel never closes, so the test fails instead of hanging.
    while (ui->GetPanelById(PANEL_ID::BattleResultPanel) && Now() - t0 < 3) {
        const std::string t = driver.LabelText(Path("groupBtm/txtCountDown"));
        if (shown.empty() || shown.back() != t) shown.push_back(t);
        Frame(kStep);
    }
    Frame(kStep);
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_GE(Now() - t0, 2.5 - 0.01);
    EXPECT_EQ(lianXu, (std::vector<bool>{true}));
    EXPECT_EQ(pool().uiData->wujinTiaoZhan10, 2);
    EXPECT_NE(ui->GetPanelById(PANEL_ID::BattlePanel2), nullptr);
    pool().uiData->wujinTiaoZhan10 = 1;
    Open(true, 3, "1|0|5");
    Run(2.6);
    EXPECT_EQ(lianXu, (std::vector<bool>{true, false}));
    EXPECT_EQ(pool().uiData->wujinTiaoZhan10, 0);
    EXPECT_EQ(ui->GetPanelById(PANEL_ID::BattlePanel2), nullptr);
}

// Repeat tips below the idle level are reported in order, then 1081 is raised; on a loss the
// others are forgotten as seen.
TEST_F(BattleResultPanelTest, RepeatTipsAreReportedWhenTheScreenShows) {
    // The reports are read back from the session's requests, so a connection has to be open before
    // the screen shows.
    Connect();
    session().AcceptOpen();
    Frame(kStep);
    pool().openSystemModel = MakeOwnedService<OpenSystemModel>();
    tables.staticGuideTipPool = std::make_unique<StaticGuideTipPool>();
    // At the fixture's level 10 the repeat levels 5 and 3 are below it and 20 is not, so 7 and 9
    // are reported and 8 is left over.
    for (auto [id, repeat] : {std::pair{7, 5}, {8, 20}, {9, 3}}) {
        StaticGuideTipVo& row = tables.staticGuideTipPool->datapool.emplace_back();
        row.id = id;
        row.repeatLevel = repeat;
    }
    OpenSystemModel& m = *pool().openSystemModel;
    // Both lists start out equal so their split can be seen: the pending list keeps 8, and after
    // the loss the seen list keeps 7 and 9.
    m.openBtnsTemp = {7, 8, 9};
    m.openBtns = {7, 8, 9};
    std::vector<int> raised;
    EventCenter::instance->AddListener(OpenSystemModel::kPd, CallBackFunctionWithObject::Keyed(this, 2, [&](const EventParam& p) {
                                           raised.push_back(std::any_cast<int>(p));
                                       }));
    Open(false, 2, "");
    std::vector<int> ids;
    // Other requests may be in the same log, so only packet 248 counts; a request without the
    // field reads as 0 and is passed over.
    for (const auto& r : session().RequestJson())
        if (r.value("pktId", 0) == 248) ids.push_back(r.value("id", 0));
    EXPECT_EQ(ids, (std::vector<int>{7, 9}));
    EXPECT_EQ(m.openBtnsTemp, (std::vector<int32_t>{8}));
    EXPECT_EQ(m.openBtns, (std::vector<int32_t>{7, 9}));
    // Raised once for the whole batch, not once for each tip.
    EXPECT_EQ(raised, (std::vector<int>{1}));
}

// The short result names the level and lays the rewards out in one line; it closes after 1 s.
TEST_F(BattleResultPanelTest, TheShortResultNamesTheLevelAndClosesItself) {
    // The only row is for level 9 while the fixture's level is 10, so the text must come from this
    // row. The label drops the chapter prefix: "第一章-1-9" becomes "1-9".
    tables.staticGameLevelPool = std::make_unique<StaticGameLevelPool>();
    StaticGameLevelVo row;
    row.id = 9;
    row.chapterId = 1;
    row.danci = 4;
    row.name = "第一章-1-9";
    tables.staticGameLevelPool->datapool[9].push_back(row);
    // Under the short rules type 39 does not merge, so there are three items and the one at index
    // 2 stands at x 200.
    pool().tipData.param2 = "39|5|1#39|6|2#14|0|3";
    plat::GameObject* go = ui->Create(PANEL_ID::BattleSimpleResultPanel);
    ASSERT_NE(go, nullptr);
    Frame(kStep);
    auto* p = go->GetComponent<BattleSimpleResultPanel>();
    EXPECT_EQ(p->txt2->text(), "1-9");
    EXPECT_EQ(p->txt1->text(), AITool::GetMapName(1));
    ASSERT_EQ(p->ts->childCount(), 3u);
    EXPECT_EQ(p->ts->children()[2]->localPosition(), (plat::Vec3{200, 0, 0}));
    Run(1.05);
    EXPECT_EQ(ui->GetPanelById(PANEL_ID::BattleSimpleResultPanel), nullptr);
}

// The win's guide voice at levels 22, 26 and 36 is a guide voice like every other: it stops the
// hint still speaking (here the campaign's), and it is kept as the one now speaking. Other levels
// and losses say nothing.
TEST_F(BattleResultPanelTest, TheWinsGuideVoiceStopsTheOneStillSpeaking) {
    plat::NullAudioBackend backend;
    plat::AudioBackend::Install(&backend);
    // Silent clips of five seconds outlast the few frames of a case, so an earlier voice that is
    // no longer playing was stopped and did not simply run out.
    plat::NamedAssets<plat::AudioClip>::SetLoader([](const std::string& path) { return plat::AudioClip::Silent(path, 5.0f); });
    plat::GameObject* obj = runtime().Create("Audio");
    auto* manager = obj->AddComponent<AudioManager>();
    for (const char* name : {"yinxiao1", "yinxiao2", "yinxiao3"})
        manager->yinxiaoSource.push_back(runtime().Create(name, obj)->AddComponent<plat::AudioSource>());
    Frame(kStep);
    // Compares the clip object itself on each channel, since any of the three may have been given
    // the voice.
    auto playing = [&](const auto& clip) {
        for (auto& ch : manager->yinxiaoSource)
            if (ch && ch->isPlaying() && ch->clipShared() == clip) return true;
        return false;
    };
    const struct {
        int level;
        bool win;
        const char* voice; // null: none
    } cases[] = {{22, true, "zhuangbeizaizheli"}, {26, true, "nidehuobanzhuangbei"},
                 {36, true, "nidehuobanhaikeyi"}, {23, true, nullptr}, {22, false, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        GuideTipPanel::PlayGuideAudio("GuideTip/", "2beisukaiqi");
        const auto before = pool().uiData->guideClip;
        // Without this check a hint that never started would look the same as one that was
        // stopped.
        ASSERT_TRUE(before && playing(before));
        level = c.level;
        ASSERT_NE(Open(c.win, 2, "1|0|5"), nullptr);
        // The screen is gone before the checks, so a new voice must also survive the closing of
        // the panel that started it.
        ui->Destroy(PANEL_ID::BattleResultPanel);
        Frame(kStep);
        const auto now = pool().uiData->guideClip;
        // Level 23 and the loss at 22 must leave the kept clip as it was.
        if (!c.voice) {
            EXPECT_EQ(now, before);
            continue;
        }
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->name, c.voice);
        EXPECT_TRUE(playing(now));
        EXPECT_FALSE(playing(before)) << "the earlier guide voice still speaks";
    }
    // The audio objects go first, then the backend, which is a local of this test and must not
    // stay installed after it returns.
    runtime().Destroy(obj);
    Frame(kStep);
    plat::AudioBackend::Install(nullptr);
    plat::NamedAssets<plat::AudioClip>::Clear();
}
