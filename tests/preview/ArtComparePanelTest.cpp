/*
 * Opens the art comparison panel from its shipped template and checks its tabs, its two groups,
 * its scroll position and its close button; a second fixture checks the list cell that shows a
 * record's text. The panel fixture registers components, sets the template cache, builds a UI root
 * with a manager and then creates the panel. Tests either call the panel directly or click through
 * the driver, which steps the same frames as the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/EventCenter.h"
#include "core/TimeLine.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "preview/ArtComparePanel.h"
#include "preview/PreviewFeature.h"
#include "preview/ViewBarTest.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/SelectGroup.h"
#include "core/FeatureRegistry.h"
#include "ui/UiFeature.h"

namespace {

// The shipped panel template, opened by its id through the panel manager.
class ArtComparePanelTest : public ::testing::Test, public testsupport::TestGame {
protected:
    // The order matters: components are registered and the cache is set before the manager creates
    // the panel from them. The driver keeps a callback into this fixture, so its clicks also move
    // the time line on.
    ArtComparePanelTest()
        : cache(plat::FolderTemplateSource(std::filesystem::path(CLIENT_SOURCE_DIR) / "res")),
          driver(runtime(), [this] { Step(); }) {
        plat::RegisterPlatformComponents();
        RegisterUiFeature(FeaturePhase::Components);
        RegisterPreviewFeature(FeaturePhase::Components);
        PanelLoader::SetCache(&cache);
        UIManager::hooks = {};
        runtime().input().SetScreenSize(1280, 720);
        driver.EnsureCamera();
        plat::GameObject* root = runtime().Create("UIRoot");
        ui = root->AddComponent<UIManager>();
        ui->center = runtime().Create("Center", root);
        go = ui->Create(PANEL_ID::ArtComparePanel);
        // If the panel can't be created, art stays null; the panel tests therefore assert it
        // before anything else.
        if (go) art = go->GetComponent<ArtComparePanel>();
        Step();
    }
    ~ArtComparePanelTest() override {
        // The loader holds the address of the cache member, which is about to be destroyed.
        PanelLoader::SetCache(nullptr);
        UIManager::hooks = {};
    }
    void Step() {
        Frame();
        timeLine.Update();
    }
    // Which groups show: g(uaiWu), s(SS).
    std::string Shown() const {
        // Both groups at once would give "gs", so a match with "g" or "s" also proves that the
        // other group is hidden.
        return std::string(art->groupGuaiWu->activeSelf() ? "g" : "") + (art->groupSSS->activeSelf() ? "s" : "");
    }
    // Leaves the list scrolled by 265: the position goes from 135 to 400 and the clip offset from
    // 0 to -265. Their sum stays 135, so the window itself does not move.
    void Scroll() {
        art->panel->gameObject()->SetLocalPosition({45, 400, 0});
        art->panel->SetClipOffset({0, -265});
    }
    // Position and clip offset are checked together, because resetting just one of them would
    // shift the window or its content.
    void ExpectAtTop() const {
        const plat::Vec3 p = art->panel->gameObject()->localPosition();
        EXPECT_EQ(p.x, 45);
        EXPECT_EQ(p.y, 135);
        EXPECT_EQ(p.z, 0);
        EXPECT_EQ(art->panel->clipOffset().x, 0);
        EXPECT_EQ(art->panel->clipOffset().y, 0);
    }

    EventCenter events;
    TimeLine timeLine;
    plat::TemplateCache cache;
    testsupport::UiDriver driver;
    UIManager* ui = nullptr;
    plat::GameObject* go = nullptr;
    ArtComparePanel* art = nullptr;
};

TEST_F(ArtComparePanelTest, OpensOnTheFirstGroupWithItsTabSelected) {
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->intPanelId, 369);
    EXPECT_EQ(Shown(), "g");
    ExpectAtTop();
    SelectGroup* tabs = art->selectGroup.Get();
    ASSERT_NE(tabs, nullptr);
    // nowSelect counts from 1 while the list counts from 0, so tab 1 is selects[0].
    EXPECT_EQ(tabs->nowSelect, 1);
    EXPECT_TRUE(tabs->selects[0]->ifSel);
    EXPECT_FALSE(tabs->selects[1]->ifSel);
}

TEST_F(ArtComparePanelTest, ChangeSelectShowsOneGroupFromTheTopOrNone) {
    ASSERT_NE(art, nullptr);
    // Index 1 is the first group and 2 the second; 3 and 0 lie on either side of the range and
    // hide both. Scrolling before each change makes sure that the return to the top is the work of
    // ChangeSelect, even when no group is left to show.
    for (auto [index, shown] : {std::pair{2, "s"}, std::pair{1, "g"}, std::pair{3, ""}, std::pair{0, ""}}) {
        Scroll();
        art->ChangeSelect(index);
        EXPECT_EQ(Shown(), shown) << index;
        ExpectAtTop();
    }
}

TEST_F(ArtComparePanelTest, TheTabsSwitchTheGroups) {
    ASSERT_NE(art, nullptr);
    Scroll();
    ASSERT_TRUE(driver.Click("UIRoot/Center/ArtComparePanel/Tabs/tabSSS")) << driver.lastError();
    EXPECT_EQ(Shown(), "s");
    ExpectAtTop();
    EXPECT_TRUE(art->selectGroup->selects[1]->ifSel);
    ASSERT_TRUE(driver.Click("UIRoot/Center/ArtComparePanel/Tabs/tabGuaiWu")) << driver.lastError();
    EXPECT_EQ(Shown(), "g");
}

TEST_F(ArtComparePanelTest, TheCloseButtonClosesIt) {
    ASSERT_NE(art, nullptr);
    ASSERT_TRUE(driver.Click("UIRoot/Center/ArtComparePanel/btnClose")) << driver.lastError();
    EXPECT_EQ(ui->GetPanelById(PANEL_ID::ArtComparePanel), nullptr);
}

class ViewBarTestTest : public ::testing::Test, public testsupport::TestGame {
protected:
    ViewBarTestTest() {
        plat::GameObject* cell = runtime().Create("bar0");
        bar = cell->AddComponent<ViewBarTest>();
        bar->txt = runtime().Create("txt", cell)->AddComponent<plat::UILabel>();
        Frame();
    }
    ViewBarTest* bar = nullptr;
};

TEST_F(ViewBarTestTest, ShowsItsRecordsText) {
    // Text may come as a string object or a literal, a whole number is written out in digits, and
    // an empty record gives an empty label.
    for (auto [record, text] : {std::pair{EventParam(std::string("记录 1")), "记录 1"},
                                std::pair{EventParam("two"), "two"}, std::pair{EventParam(7), "7"},
                                std::pair{EventParam(), ""}}) {
        bar->Create(record);
        EXPECT_EQ(bar->txt->text(), text);
    }
    bar->Remove();
    bar->Remove(); // the list's call and the destruction's: both harmless
    EXPECT_EQ(bar->txt->text(), "");
}

TEST_F(ViewBarTestTest, ARecordWithoutTextIsLoggedAndShownEmpty) {
    testsupport::LogCapture log;
    // The first record puts a text in the label, so the empty text below must come from the
    // refused float and not from a fresh label.
    bar->Create(EventParam(std::string("x")));
    bar->Create(EventParam(2.5f));
    EXPECT_EQ(bar->txt->text(), "");
    EXPECT_TRUE(log.Contains("has no text"));
}

} // namespace
