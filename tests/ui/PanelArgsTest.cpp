#include "UiFixture.h"

#include "platform/templates/ComponentRegistry.h"
#include "support/LogCapture.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/PanelArgs.h"

namespace {

// What another feature would open the sample screen with, as its owner declares it.
struct SampleScreenArgs {
    int heroId = 0;
    std::string title;
};

class ArgsSamplePanel : public BasePanel {
public:
    PLAT_COMPONENT(ArgsSamplePanel)
    void OnArgs(const PanelArgs& args) override {
        ++reads;
        if (const auto* a = args.As<SampleScreenArgs>("ArgsSamplePanel")) shown = *a;
    }
    SampleScreenArgs shown;
    int reads = 0;
};

constexpr int kId = 1001;

class PanelArgsTest : public UiTest {
protected:
    PanelArgsTest() {
        plat::ComponentRegistry::Global().Register<ArgsSamplePanel>();
        files[PathOf(kId)] = R"({ "format": 1, "root": { "name": ")" + std::string(PanelIdName(kId)) + R"(", "layer": 20, "components": [
            { "type": "UIPanel", "depth": 0 }, { "type": "ArgsSamplePanel", "useTween": false, "panelIdString": ")" + std::string(PanelIdName(kId)) + R"(" } ] } })";
    }
    ArgsSamplePanel* OpenWith(const PanelArgs& args) {
        plat::GameObject* go = ui->Create(static_cast<PANEL_ID>(kId), args);
        return go ? go->GetComponent<ArgsSamplePanel>() : nullptr;
    }
};

} // namespace

TEST_F(PanelArgsTest, TheOpenedPanelReadsItsRecordAndAnOpenOneReadsTheNextRecord) {
    ArgsSamplePanel* panel = OpenWith(SampleScreenArgs{7, "赤羽"});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->reads, 1);
    EXPECT_EQ(panel->shown.heroId, 7);
    EXPECT_EQ(panel->shown.title, "赤羽");

    // Opening the open id again hands back the same panel, which shows the new record.
    EXPECT_EQ(OpenWith(SampleScreenArgs{9, "火舞"}), panel);
    EXPECT_EQ(panel->reads, 2);
    EXPECT_EQ(panel->shown.heroId, 9);

    // Opened by id alone (a drive file's `open`), it reads nothing.
    ui->DestroyInt(kId);
    AdvanceTime(1.0);
    plat::GameObject* bare = ui->Create(static_cast<PANEL_ID>(kId));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetComponent<ArgsSamplePanel>()->reads, 0);
}

TEST_F(PanelArgsTest, ARecordOfAnotherTypeIsLoggedAndLeavesThePanelAsItWas) {
    testsupport::LogCapture log;
    ArgsSamplePanel* panel = OpenWith(std::string("not the record"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->shown.heroId, 0);
    EXPECT_TRUE(log.Contains("UI: panel ArgsSamplePanel opened with a record of another type"));
}
