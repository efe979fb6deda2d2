/*
 * Drives a scroller preview through its own buttons and checks the list behind it: which rows
 * exist, what they show and where the view stands. The fixture writes the scene and the two row
 * templates into the game's shipped folder, instantiates the scene and runs one frame. Each test
 * then clicks BtnInit first, because the later buttons act on the rows it fills in. Expected
 * positions are sums of the row widths, 160 for the first five entries and 240 for the last five.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "preview/PreviewFeature.h"
#include "preview/TestSelfScrollerBar.h"
#include "preview/TestSelfScrollerView.h"
#include "startup/BundleResManager.h"
#include "support/StartupGame.h"
#include "support/UiDriver.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/PanelLoader.h"
#include "core/FeatureRegistry.h"
#include "ui/UiFeature.h"

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// The preview on a horizontal list 400 wide, its four buttons above it; the shipped row
// templates "Test0" (160 wide) and "Test1" (240 wide).
constexpr const char* kScene = R"({ "format": 1, "root": { "name": "Scroller", "layer": 20,
  "components": [ { "type": "UIPanel", "depth": 0 },
    { "type": "TestSelfScrollerView", "warpContent": "List:EndlessScrollView", "index": 6, "offset": 5000,
      "btnMoveToIndex": "BtnIndex", "btnMoveToOffset": "BtnOffset", "btnClear": "BtnClear", "btnInit": "BtnInit" } ],
  "children": [
    { "name": "List", "layer": 20, "components": [
        { "type": "UIPanel", "depth": 1, "clipping": "Clip", "clipRegion": [0, 0, 400, 120] },
        { "type": "UIScrollView", "movement": "Horizontal" },
        { "type": "EndlessScrollView", "dragObject": "List/Anchor" } ],
      "children": [ { "name": "Anchor", "layer": 20 } ] },
    { "name": "BtnIndex", "layer": 20, "pos": [-300, 400, 0], "components": [
        { "type": "UISprite", "width": 100, "height": 60 }, { "type": "BoxCollider", "size": [100, 60, 0] } ] },
    { "name": "BtnOffset", "layer": 20, "pos": [-100, 400, 0], "components": [
        { "type": "UISprite", "width": 100, "height": 60 }, { "type": "BoxCollider", "size": [100, 60, 0] } ] },
    { "name": "BtnClear", "layer": 20, "pos": [100, 400, 0], "components": [
        { "type": "UISprite", "width": 100, "height": 60 }, { "type": "BoxCollider", "size": [100, 60, 0] } ] },
    { "name": "BtnInit", "layer": 20, "pos": [300, 400, 0], "components": [
        { "type": "UISprite", "width": 100, "height": 60 }, { "type": "BoxCollider", "size": [100, 60, 0] } ] }
  ] } })";

class TestSelfScrollerViewTest : public ::testing::Test {
protected:
    TestSelfScrollerViewTest() : driver(game.runtime()) {
        plat::RegisterPlatformComponents();
        RegisterUiFeature(FeaturePhase::Components);
        RegisterPreviewFeature(FeaturePhase::Components);
        // The real row templates are copied in, so the expected widths hold only while the files
        // in res keep theirs.
        const std::filesystem::path res = std::filesystem::path(CLIENT_SOURCE_DIR) / "res";
        for (const char* row : {"Test0.json", "Test1.json"}) WriteFile(game.shippedDir() / row, ReadFile(res / row));
        WriteFile(game.shippedDir() / "Preview/Scroller.json", kScene);
        game.runtime().input().SetScreenSize(720, 1280);
        driver.EnsureCamera();
        scene = BundleResManager::TemplateBuilder().Instantiate(game.runtime(), "Preview/Scroller");
        // A constructor cannot use ASSERT, so a scene that fails to build leaves list null and
        // each test opens with ASSERT_TRUE(list).
        if (!scene) return;
        view = scene->GetComponent<TestSelfScrollerView>();
        // Taken from the view's own reference, so the tests look at the very list that the buttons
        // act on.
        list = view->warpContent.Get();
        game.Frame();
    }

    std::string Text(int index) {
        EndlessScrollerBar* bar = list->GetBar(index);
        auto* row = dynamic_cast<TestSelfScrollerBar*>(bar);
        return row && row->txt ? row->txt->text() : "<none>";
    }

    // Must stay declared before the driver, whose constructor takes this game's runtime; members
    // are built in declaration order.
    testsupport::StartupGame game;
    testsupport::UiDriver driver;
    plat::GameObject* scene = nullptr;
    TestSelfScrollerView* view = nullptr;
    EndlessScrollView* list = nullptr;
};

TEST_F(TestSelfScrollerViewTest, InitFillsBothTemplatesAndShowsTheFirstWindow) {
    ASSERT_TRUE(list);
    ASSERT_TRUE(driver.Click("Scroller/BtnInit")) << driver.lastError();
    ASSERT_EQ(list->datas.size(), 10u);
    // Entries 4 and 5 are checked because the template changes between them.
    EXPECT_EQ(list->datas[4]->path, "Test0");
    EXPECT_EQ(list->datas[5]->path, "Test1");
    EXPECT_EQ(std::any_cast<int>(list->datas[5]->data), 5); // numbering runs on into "Test1"
    // 800 + 1200 = 2000. The list is horizontal, so totalHeight holds a length along x here.
    EXPECT_EQ(list->totalHeight, 5 * 160 + 5 * 240);
    // Starts 0, 160, 320 lie within the 400 window; 480 does not.
    ASSERT_EQ(list->bars.size(), 3u);
    EXPECT_EQ(Text(0), "0");
    EXPECT_EQ(Text(2), "2");
    // Row objects are named after their index and template.
    EXPECT_EQ(list->GetBar(2)->gameObject()->name(), "2: Test0");
}

TEST_F(TestSelfScrollerViewTest, MoveButtonsJumpToTheIndexAndToTheClampedOffset) {
    ASSERT_TRUE(list);
    ASSERT_TRUE(driver.Click("Scroller/BtnInit")) << driver.lastError();
    ASSERT_TRUE(driver.Click("Scroller/BtnIndex")) << driver.lastError();
    plat::UIPanel* panel = list->panel.Get();
    // The scene sets index 6. Five rows of 160 and one of 240 lie before it, so it starts at 1040.
    EXPECT_EQ(panel->clipOffset(), plat::Vec2(5 * 160 + 240, 0));
    EXPECT_EQ(Text(6), "6");
    EXPECT_EQ(list->GetBar(6)->gameObject()->name(), "6: Test1");

    ASSERT_TRUE(driver.Click("Scroller/BtnOffset")) << driver.lastError();
    // The scene asks for offset 5000, but the furthest useful position is the total length less
    // the window, 1600.
    EXPECT_EQ(panel->clipOffset(), plat::Vec2(2000 - 400, 0));
    EXPECT_TRUE(list->CheckEnd());
    // The last row starts at 800 + 4 * 240 = 1760, inside the window from 1600 to 2000.
    EXPECT_EQ(Text(9), "9");
}

TEST_F(TestSelfScrollerViewTest, ClearEmptiesTheListAndInitReusesTheParkedRows) {
    ASSERT_TRUE(list);
    ASSERT_TRUE(driver.Click("Scroller/BtnInit")) << driver.lastError();
    ASSERT_TRUE(driver.Click("Scroller/BtnOffset")) << driver.lastError();
    // Counted after both ends of the list have been shown, so it includes the rows made for either
    // position.
    const size_t objects = list->dragObject->childCount();

    ASSERT_TRUE(driver.Click("Scroller/BtnClear")) << driver.lastError();
    EXPECT_TRUE(list->datas.empty());
    EXPECT_TRUE(list->bars.empty());
    EXPECT_EQ(list->panel->clipOffset(), plat::Vec2(0, 0));
    // Cleared rows stay under the anchor as inactive children, ready for the next fill.
    for (const auto& child : list->dragObject->children()) EXPECT_FALSE(child->activeSelf());

    ASSERT_TRUE(driver.Click("Scroller/BtnInit")) << driver.lastError();
    // An unchanged count means the second fill took parked rows and created none. The texts below
    // show that the rows were filled again for their new indexes.
    EXPECT_EQ(list->dragObject->childCount(), objects);
    EXPECT_EQ(Text(0), "0");
    EXPECT_EQ(Text(1), "1");
}

} // namespace
