#include "GuideFixture.h"

#include "campaign/guide/GongLvePanel.h"
#include "campaign/guide/NoOpenTip.h"
#include "campaign/guide/OpenTipPanel.h"
#include "campaign/story/JuQingDialogPanel.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/localStorage.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticOpenSystemPool.h"
#include "ui/panels/OpenSystemModel.h"
#include "ui/widgets/SelfCheckBox.h"

namespace {

class AnnouncementTest : public GuideFixture {
protected:
    AnnouncementTest() {
        Hero(1, "甲");
        Rows(tables.staticOpenSystemPool, {"-1,,1|开场", "216,世界首领开启,1|首领来了#1|打败它", "186,排行榜开启,"});
    }
    std::vector<int> Reported() {
        std::vector<int> out;
        for (auto& j : Sent(246)) out.push_back(j["id"].get<int>());
        return out;
    }
    OpenSystemModel& Model() { return *game().dataPool->openSystemModel; }
};

} // namespace

// A row with a note and a story: both show, the announcement is reported once and held once,
// and the next opening in the same login shows nothing, before any server list arrives.
TEST_F(AnnouncementTest, NoteAndStoryReportOnceAndNeverAgain) {
    ui->CheckOpenSystem(216);
    auto* note = Panel(PANEL_ID::OpenTipPanel)->GetComponent<OpenTipPanel>();
    EXPECT_EQ(note->txtDesc->text(), "世界首领开启");
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->ind, 1);
    EXPECT_EQ(Reported(), std::vector<int>{216});
    ui->CloseOpenSystem(216); // the story recorded it: the note stays
    EXPECT_NE(Panel(PANEL_ID::OpenTipPanel), nullptr);
    ui->Destroy(PANEL_ID::OpenTipPanel);
    ui->Destroy(PANEL_ID::JuQingDialogPanel);
    Frames(2);
    EXPECT_EQ(Reported(), std::vector<int>{216});
    EXPECT_EQ(Model().openIds, std::vector<int32_t>{216});

    ui->CheckOpenSystem(216);
    EXPECT_EQ(Panel(PANEL_ID::OpenTipPanel), nullptr);
    EXPECT_EQ(Dialog(), nullptr);
    // The server's list repeats it: still held once.
    Model().Update(nlohmann::json::parse(R"({"openIds":[216,5],"guankaIds":[],"openBtns":[]})"));
    EXPECT_EQ(Model().openIds, (std::vector<int32_t>{216, 5}));
}

// A note-only feature closed while its note is up closes the note, which reports.
TEST_F(AnnouncementTest, NoteClosesWithItsScreenAndReports) {
    ui->CheckOpenSystem(186);
    ASSERT_NE(Panel(PANEL_ID::OpenTipPanel), nullptr);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(Reported().empty());
    ui->CloseOpenSystem(186);
    Frames(2);
    EXPECT_EQ(Panel(PANEL_ID::OpenTipPanel), nullptr);
    EXPECT_EQ(Reported(), std::vector<int>{186});
    EXPECT_TRUE(Model().HasOpenId(186));
}

TEST_F(AnnouncementTest, NoOpenTipOnlySaysSo) {
    plat::GameObject* btn = runtime().Create("btn", ui->center.Get());
    auto* tip = btn->AddComponent<NoOpenTip>();
    tip->BtnClick(btn);
    EXPECT_EQ(ui->tips, std::vector<std::string>{"该功能暂未开放"});
}

// The check box stores the choice under the numeric role id as "True" or "False" and tells the
// campaign screen; a tab beyond the pages hides them all.
TEST_F(AnnouncementTest, StrategyGuideChoiceAndTabs) {
    game().dataPool->roleId = 4321;
    std::vector<bool> told;
    EventCenter::instance->AddListener(GameEventTypeDefine::ShowGongLveBtn,
                                       CallBackFunctionWithObject::Keyed(this, 7, [&told](const EventParam& p) {
                                           told.push_back(std::any_cast<bool>(p));
                                       }));
    EXPECT_TRUE(GongLvePanel::ReadShowGongLve()); // never stored
    auto* panel = ui->Create(PANEL_ID::GongLvePanel)->GetComponent<GongLvePanel>();
    Frame();
    ASSERT_FALSE(panel->objs.empty());
    EXPECT_TRUE(panel->checkBox->Selected());
    EXPECT_TRUE(panel->checkBox->select->activeSelf()); // the look follows the stored choice
    EXPECT_TRUE(panel->objs[0]->activeSelf());
    panel->checkBox->BtnClick(panel->checkBox->gameObject());
    EXPECT_EQ(localStorage::getItem("4321#showGongLveInBattle"), "False");
    EXPECT_FALSE(GongLvePanel::ReadShowGongLve());
    panel->checkBox->BtnClick(panel->checkBox->gameObject());
    EXPECT_EQ(localStorage::getItem("4321#showGongLveInBattle"), "True");
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_TRUE(GongLvePanel::ReadShowGongLve());
    game().SetInReview(true);
    EXPECT_FALSE(GongLvePanel::ReadShowGongLve());
    game().SetInReview(false);

    panel->Select(1);
    EXPECT_FALSE(panel->objs[0]->activeSelf());
    EXPECT_TRUE(panel->objs[1]->activeSelf());
    panel->Select(int(panel->objs.size()));
    for (auto& page : panel->objs) EXPECT_FALSE(page->activeSelf());
    EventCenter::instance->RemoveListener(GameEventTypeDefine::ShowGongLveBtn, CallBackFunctionWithObject::Keyed(this, 7, {}));
}
