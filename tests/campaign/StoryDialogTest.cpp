#include "GuideFixture.h"

#include "campaign/story/JuQingDialogCell.h"
#include "campaign/story/JuQingDialogPanel.h"
#include "campaign/story/JuQingGuoGuanView.h"
#include "battle/replay/BattlePanel.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticGameLevelPool.h"
#include "startup/config/StaticGuanKaPool.h"
#include "startup/config/StaticOpenSystemPool.h"
#include "support/LogCapture.h"
#include "ui/panels/BasePanel.h"

namespace {

class StoryDialogTest : public GuideFixture {
protected:
    StoryDialogTest() {
        for (int id : {1, 2, 3}) Hero(id, "英雄" + std::to_string(id));
    }
    JuQingDialogPanel* Play(int systemId, std::vector<std::string> lines) {
        plat::GameObject* go = ui->Create(PANEL_ID::JuQingDialogPanel);
        auto* dialog = go ? go->GetComponent<JuQingDialogPanel>() : nullptr;
        StaticGuanKaJuQingVo vo;
        vo.systemId = systemId;
        vo.dialog = std::move(lines);
        if (dialog) dialog->CreateGuanKa(vo);
        return dialog;
    }
    static JuQingDialogCell& Cell(JuQingDialogPanel* d) { return *d->nowCell; }
    static void Next() { EventCenter::instance->CallEvent(GameEventTypeDefine::CallNextJuQing, EventParam{}); }
    static void Tap(JuQingDialogPanel* d) { Cell(d).BtnClick(Cell(d).btnNext.Get()); }
};

} // namespace

// Each new speaker takes the other side and slides in before typing; one who talks on keeps
// the side and types at once.
TEST_F(StoryDialogTest, SpeakersAlternateSidesAndOnlyANewSpeakerSlidesIn) {
    JuQingDialogPanel* d = Play(7, {"1|甲", "2|乙", "3|丙", "1|丁", "1|戊"});
    ASSERT_NE(d, nullptr);
    JuQingDialogCell& c = Cell(d);
    std::vector<bool> sides{c.ifLeft};
    std::vector<bool> typingAtOnce{c.ifUpdate};
    for (int i = 0; i < 4; ++i) {
        Next();
        sides.push_back(c.ifLeft);
        typingAtOnce.push_back(c.ifUpdate);
    }
    EXPECT_EQ(sides, (std::vector<bool>{true, false, true, false, false}));
    EXPECT_EQ(typingAtOnce, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_TRUE(c.groupName2->activeSelf());
    EXPECT_FALSE(c.groupName1->activeSelf());
    EXPECT_EQ(c.name2->text(), "英雄1");
    EXPECT_EQ(c.lastId1, 3);
    EXPECT_EQ(c.lastId2, 1);
    Advance(1.0); // the slide ends and the words type
    EXPECT_EQ(c.txtDesc1->text(), "戊");
}

// Thirty characters are whole on the 62nd frame of typing; a tap before that shows them whole
// and the next tap moves the story on; a second story for a busy dialog is ignored.
TEST_F(StoryDialogTest, TypingTimingAndTaps) {
    const std::string thirty = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
    JuQingDialogPanel* d = Play(7, {"1|开始", "1|" + thirty, "1|再来", "2|完"});
    JuQingDialogCell& c = Cell(d);
    Next(); // same speaker: typing starts at once
    ASSERT_TRUE(c.ifUpdate);
    Frames(61);
    EXPECT_NE(c.txtDesc1->text(), thirty);
    EXPECT_FALSE(c.ifEnd);
    Frame();
    EXPECT_EQ(c.txtDesc1->text(), thirty);
    EXPECT_TRUE(c.ifEnd);

    Next();
    Frames(4);
    EXPECT_EQ(c.txtDesc1->text(), "再");
    Tap(d);
    EXPECT_EQ(c.txtDesc1->text(), "再来");
    Frames(10);
    EXPECT_EQ(d->ind, 3);
    Tap(d);
    EXPECT_EQ(d->ind, 4);

    StaticGuanKaJuQingVo other;
    other.systemId = 8;
    other.dialog = {"3|别的"};
    d->CreateGuanKa(other);
    EXPECT_EQ(d->staticVo->systemId, 7);
    EXPECT_EQ(d->ind, 4);
}

// A line that names no speaker plays its words without one; the story goes on to its end and
// the dialog closes.
TEST_F(StoryDialogTest, MalformedLinesPlayWithoutSpeakerAndTheStoryEnds) {
    testsupport::LogCapture log;
    JuQingDialogPanel* d = Play(7, {"1|有人", "没有分隔", "x|不是数字", "99|查无此人"});
    JuQingDialogCell& c = Cell(d);
    Next();
    EXPECT_EQ(c.word, "没有分隔");
    EXPECT_TRUE(c.ifLeft); // no speaker: the side stays
    EXPECT_EQ(c.name1->text(), "");
    Next();
    EXPECT_EQ(c.word, "不是数字");
    Next();
    EXPECT_EQ(c.word, "查无此人");
    EXPECT_EQ(c.name1->text(), "");
    EXPECT_EQ(c.lastId1, 1); // the portrait stays
    Next();
    EXPECT_EQ(Panel(PANEL_ID::JuQingDialogPanel), nullptr);
    EXPECT_GE(log.Lines().size(), 3u);
}

// Story 111 asks for a store review on platforms that have a prompt and waits under it; where
// the prompt panel cannot be made, the dialog closes rather than wait for nothing.
TEST_F(StoryDialogTest, ReviewStoryWaitsUnderThePromptOnlyWhenOneOpens) {
    game().platId = PlatDefine::Plat_NONE;
    Play(111, {"1|好评"});
    Next();
    EXPECT_NE(Panel(PANEL_ID::TapTapPanel), nullptr);
    EXPECT_NE(Panel(PANEL_ID::JuQingDialogPanel), nullptr);
    ui->Destroy(PANEL_ID::TapTapPanel);
    ui->Destroy(PANEL_ID::JuQingDialogPanel);
    Frames(60);

    game().platId = PlatDefine::Plat_HaoYouKuaiBao; // its own prompt, of the TapTap prompt's class
    Play(111, {"1|好评"});
    Next();
    EXPECT_NE(Panel(PANEL_ID::HaoYouKuaiBaoPanel), nullptr);
    EXPECT_NE(Panel(PANEL_ID::JuQingDialogPanel), nullptr);
    ui->Destroy(PANEL_ID::HaoYouKuaiBaoPanel);
    Frames(60);
    EXPECT_EQ(Panel(PANEL_ID::JuQingDialogPanel), nullptr); // the prompt takes the dialog with it

    game().platId = PlatDefine::Plat_IOS_Offical;
    files["UI/GuidePanel/IOSCommentPanel"] = R"({ "format": 1 })"; // a prompt that cannot be made
    {
        testsupport::LogCapture log;
        Play(111, {"1|好评"});
        Next();
    }
    EXPECT_EQ(Panel(PANEL_ID::JuQingDialogPanel), nullptr);

    game().platId = PlatDefine::Plat_360; // no prompt at all
    Play(111, {"1|好评"});
    Next();
    EXPECT_EQ(Panel(PANEL_ID::JuQingDialogPanel), nullptr);
}

// A won level boss with a pass text and a story: the pass view, then the dialog above it;
// the dialog plays while the pass view waits, and closing the pass view moves the dialog on.
TEST_F(StoryDialogTest, BossWinOpensPassViewThenDialogAbove) {
    const StaticGameLevelVo& level = Level(12, 2, "x-2-2", "大地震动，前路已开。");
    Rows(tables.staticGuanKaPool, {"12,1|第一句#2|第二句#1|第三句"});
    BattleResultArgs args;
    args.level = &level;
    args.story = tables.staticGuanKaPool->GetStaticDataVo(12);
    // As the result routing opens them.
    BattlePanel::resultHooks.fillPanel(PANEL_ID::JUQING_GUOGUAN, ui->Create(PANEL_ID::JUQING_GUOGUAN), "Create", args);
    BattlePanel::resultHooks.fillPanel(PANEL_ID::JuQingDialogPanel, ui->Create(PANEL_ID::JuQingDialogPanel), "CreateGuanKa", args);
    JuQingDialogPanel* d = Dialog();
    JuQingGuoGuanView* pass = PassView();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(pass, nullptr);
    EXPECT_GT(d->GetMaxDepth(), pass->GetMaxDepth());
    EXPECT_EQ(d->ind, 1);
    Advance(2.0);
    EXPECT_EQ(pass->txtDesc->text(), level.juqing);
    EXPECT_NE(PassView(), nullptr); // waits for its tap
    pass->BtnClick(pass->btnBg.Get());
    Frames(2);
    EXPECT_EQ(PassView(), nullptr);
    EXPECT_EQ(d->ind, 2);
}

// The pass view shows its skip button once 20 characters are typed; level 111 closes by itself
// after typing except on platform 1.
TEST_F(StoryDialogTest, PassViewSkipButtonAndLevel111) {
    StaticGameLevelVo level;
    level.id = 111;
    level.juqing = "一二三四五六七八九十一二三四五六七八九十一";
    game().platId = PlatDefine::Plat_360;
    ui->Create(PANEL_ID::JUQING_GUOGUAN)->GetComponent<JuQingGuoGuanView>()->Create(level);
    JuQingGuoGuanView* v = PassView();
    Frames(38);
    EXPECT_FALSE(v->btnTiaoGuo->activeSelf());
    Frames(2);
    EXPECT_TRUE(v->btnTiaoGuo->activeSelf());
    Advance(1.0);
    EXPECT_NE(PassView(), nullptr);
    ui->Destroy(PANEL_ID::JUQING_GUOGUAN);
    Frame();

    game().platId = PlatDefine::Plat_IOS_Offical;
    ui->Create(PANEL_ID::JUQING_GUOGUAN)->GetComponent<JuQingGuoGuanView>()->Create(level);
    Advance(1.0);
    EXPECT_EQ(PassView(), nullptr);
}

// Taps on the dialog's tap area: the first shows a line whole, the second moves on; three lines
// take six taps to close the dialog.
TEST_F(StoryDialogTest, TapsOnTheTapAreaMoveOneLineAtATime) {
    JuQingDialogPanel* d = Play(7, {"1|第一句话比较长一些", "2|第二句话也比较长", "1|第三句"});
    const std::string tap = "UIRoot/Center/JuQingDialogPanel/cell/btnNext";
    Frames(2);
    std::vector<int> inds;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(driver.Click(tap)) << i;
        inds.push_back(d->ind);
    }
    EXPECT_EQ(inds, (std::vector<int>{1, 2, 2, 3, 3}));
    ASSERT_TRUE(driver.Click(tap));
    Frame();
    EXPECT_EQ(Dialog(), nullptr);
}
