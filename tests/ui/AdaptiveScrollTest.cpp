/*
 * Checks that a panel's clip region scales with the static AdaptiveUI::width and that the layout
 * hook runs on creation and on screen resize. Panels are prepared while inert, then adopted by the
 * runtime, and a frame passes before their region is read.
 */
#include <gtest/gtest.h>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIPanel.h"
#include "support/TestGame.h"
#include "ui/lists/AdaptiveScroll.h"
#include "ui/lists/AdaptiveUI.h"

namespace {

class CountingLayout : public AdaptiveUI {
public:
    PLAT_COMPONENT(CountingLayout)
    void AdaptiveResetUI() override { ++calls; }
    int calls = 0;
};

class AdaptiveScrollTest : public ::testing::Test, public testsupport::TestGame {
protected:
    // width is static, so it is put back for the tests that follow.
    ~AdaptiveScrollTest() override { AdaptiveUI::width = 720; }
    plat::UIPanel* MakePanel() {
        auto tree = plat::GameObject::NewInert("Clip");
        tree->AddComponent<plat::UIPanel>()->SetBaseClipRegion({10, -20, 600, 400});
        tree->AddComponent<AdaptiveScroll>();
        return runtime().Adopt(std::move(tree))->GetComponent<plat::UIPanel>();
    }
};

TEST_F(AdaptiveScrollTest, TheRegionScalesByTheWidthRatioFromItsFirstSize) {
    plat::UIPanel* same = MakePanel();
    Frame();
    EXPECT_EQ(same->baseClipRegion(), plat::Vec4(10, -20, 600, 400));

    AdaptiveUI::width = 900;
    plat::UIPanel* panel = MakePanel();
    Frame();
    // 900 / 720 is 1.25, which takes 600 x 400 to 750 x 500 and leaves the first two values alone.
    // The repeated calls below must start from the first size again; scaling the result once more
    // would give a width of 937.5.
    EXPECT_EQ(panel->baseClipRegion(), plat::Vec4(10, -20, 750, 500));
    auto* adapt = panel->gameObject()->GetComponent<AdaptiveScroll>();
    adapt->AdaptiveResetUI();
    adapt->AdaptiveResetUI();
    EXPECT_EQ(panel->baseClipRegion(), plat::Vec4(10, -20, 750, 500));
}

TEST_F(AdaptiveScrollTest, TheLayoutHookRunsWhenCreatedAndOnEveryScreenResize) {
    runtime().Create("Camera")->AddComponent<plat::UICamera>();
    plat::GameObject* go = runtime().Create("Layout");
    auto* layout = go->AddComponent<CountingLayout>();
    EXPECT_EQ(layout->calls, 1);
    runtime().input().SetScreenSize(800, 1280);
    Frame();
    EXPECT_EQ(layout->calls, 2);
    runtime().Destroy(go);
    Frame();
    runtime().input().SetScreenSize(720, 1280);
    Frame(); // the destroyed listener is gone
}

} // namespace
