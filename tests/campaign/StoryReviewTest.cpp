#include "GuideFixture.h"

#include "campaign/story/JuQingDialogCell.h"
#include "campaign/story/JuQingDialogPanel.h"
#include "campaign/story/JuQingGuoGuanView.h"
#include "campaign/story/JuQingHuiGuBar.h"
#include "campaign/story/JuQingHuiGuMenuBar.h"
#include "campaign/story/JuQingHuiGuMenuPanel.h"
#include "campaign/story/JuQingHuiGuPanel.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticGuanKaPool.h"
#include "startup/config/StaticMiaoShuPool.h"
#include "ui/lists/EndlessScrollView.h"

namespace {

// Chapter 1 holds levels 1 to 20 in two ranges, chapter 2 levels 21 to 30.
class StoryReviewTest : public GuideFixture {
protected:
    StoryReviewTest() {
        Hero(1, "甲");
        for (int id = 1; id <= 30; ++id) Level(id, id <= 20 ? 1 : 2, "x-" + std::to_string(id <= 20 ? 1 : 2) + "-" + std::to_string(id));
        Rows(tables.staticMiaoShuPool, {"1,10,初到此地,1", "11,20,深入森林,1", "21,30,远方城堡,2"});
    }
    // Plays the review to its end, one CallNextJuQing (or pass-view tap) at a time, noting what
    // each step showed: the story's first line, or "pass".
    std::vector<std::string> PlayOut(int maxSteps = 40) {
        std::vector<std::string> seen;
        plat::GameObject* lastDialog = nullptr;
        int lastInd = -1;
        for (int i = 0; i < maxSteps; ++i) {
            Frame();
            if (JuQingGuoGuanView* pass = PassView()) {
                seen.push_back("pass");
                pass->BtnClick(pass->btnBg.Get());
                Frames(2);
                continue;
            }
            JuQingDialogPanel* d = Dialog();
            if (!d) break;
            if (d->gameObject() != lastDialog || d->ind < lastInd) {
                seen.push_back(d->staticVo ? d->nowCell->word : "?");
                lastDialog = d->gameObject();
            }
            lastInd = d->ind;
            EventCenter::instance->CallEvent(GameEventTypeDefine::CallNextJuQing, EventParam{});
        }
        return seen;
    }
    std::vector<const StaticGuanKaJuQingVo*> Stories(int from, int to) {
        return tables.staticGuanKaPool->GetLastStaticDataVoByLevel(from, to);
    }
    void Review(int from, int to, int level) {
        ui->Create(PANEL_ID::JuQingDialogPanel)->GetComponent<JuQingDialogPanel>()->CreateHuiGu(Stories(from, to), level);
    }
};

} // namespace

// The range's pass text stands before its last story; each story gets a fresh dialog.
TEST_F(StoryReviewTest, ReplaySequences) {
    Level(10, 1, "x-1-10", "第十关通关。");
    Rows(tables.staticGuanKaPool, {"2,1|A1#1|A2", "5,1|B1", "9,1|C1#1|C2", "12,1|D1", "15,1|E1", "18,1|F1", "20,1|G1"});
    Review(1, 10, 10);
    EXPECT_EQ(PlayOut(), (std::vector<std::string>{"A1", "B1", "pass", "C1"}));
    EXPECT_EQ(Dialog(), nullptr);

    Review(11, 19, 19); // no pass text
    EXPECT_EQ(PlayOut(), (std::vector<std::string>{"D1", "E1", "F1"}));

    Level(20, 1, "x-1-20", "第二十关通关。");
    Review(20, 20, 20); // a single story: the pass text first
    EXPECT_EQ(PlayOut(), (std::vector<std::string>{"pass", "G1"}));
    EXPECT_EQ(Dialog(), nullptr);
}

// The skip button ends the replay: C is never shown.
TEST_F(StoryReviewTest, SkipEndsTheReplay) {
    Rows(tables.staticGuanKaPool, {"2,1|A1", "5,1|B1#1|B2", "9,1|C1"});
    Review(1, 10, 10);
    EventCenter::instance->CallEvent(GameEventTypeDefine::CallNextJuQing, EventParam{});
    Frame();
    JuQingDialogPanel* b = Dialog();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->nowCell->word, "B1");
    b->BtnClick(b->btnSkip.Get());
    Frames(3);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(PassView(), nullptr);
}

// A range is listed once its start is below the idle level; its replay covers only the levels
// passed. At chapter 1 of 1 both page buttons are grey and cannot be tapped.
TEST_F(StoryReviewTest, ReviewPanelListsReachedRangesAndGreysPageButtons) {
    Rows(tables.staticGuanKaPool, {"2,1|A1", "11,1|D1", "12,1|E1"});
    guaji = 11; // range 11-20 starts at the idle level: not listed
    auto* panel = ui->Create(PANEL_ID::JuQingHuiGuPanel)->GetComponent<JuQingHuiGuPanel>();
    Frames(2);
    EXPECT_EQ(panel->nowCharpter, 1);
    EXPECT_EQ(panel->myScroller->datas.size(), 1u);
    EXPECT_FALSE(panel->boxBefore->enabled());
    EXPECT_FALSE(panel->boxNext->enabled());
    ui->Destroy(PANEL_ID::JuQingHuiGuPanel);
    Frames(2);

    guaji = 12; // listed, and its replay stops at level 11
    panel = ui->Create(PANEL_ID::JuQingHuiGuPanel)->GetComponent<JuQingHuiGuPanel>();
    Frames(2);
    ASSERT_EQ(panel->myScroller->datas.size(), 2u);
    auto* bar = dynamic_cast<JuQingHuiGuBar*>(panel->myScroller->GetBar(1));
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->guanQiaVo.size(), 1u);
    EXPECT_EQ(bar->guanQiaVo.front()->systemId, 11);
    EXPECT_TRUE(bar->btnJuQing->activeSelf());
    EXPECT_EQ(bar->txtInfo->text(), "深入森林");

    // The menu lists chapter 1 only.
    panel->BtnClick(panel->btnMenu.Get());
    Frames(2);
    auto* menu = Panel(PANEL_ID::JuQingHuiGuMenuPanel)->GetComponent<JuQingHuiGuMenuPanel>();
    EXPECT_EQ(menu->scroller->datas.size(), 1u);
}

// In chapter 2 the previous page is open and shows chapter 1.
TEST_F(StoryReviewTest, PagingBetweenChapters) {
    guaji = 25;
    auto* panel = ui->Create(PANEL_ID::JuQingHuiGuPanel)->GetComponent<JuQingHuiGuPanel>();
    Frames(2);
    EXPECT_EQ(panel->maxCharpter, 2);
    EXPECT_TRUE(panel->boxBefore->enabled());
    EXPECT_FALSE(panel->boxNext->enabled());
    panel->BtnClick(panel->btnBefore.Get());
    EXPECT_EQ(panel->nowCharpter, 1);
    EXPECT_EQ(panel->txtPage->text(), "1");
    EXPECT_EQ(panel->myScroller->datas.size(), 2u);
    panel->BtnClick(panel->btnNext.Get());
    EXPECT_EQ(panel->nowCharpter, 2);
}
