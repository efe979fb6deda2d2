#include "UiFixture.h"

#include "platform/templates/ComponentRegistry.h"
#include "support/LogCapture.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/PanelArgs.h"
#include "ui/widgets/ScreenKit.h"

namespace {

constexpr int kId = 1001;
constexpr int kCopy = 1002; // the same screen under another id
constexpr PANEL_ID kOther = PANEL_ID::MainPanel;

// What another feature would open the sample screen with, as its owner declares it.
struct SampleScreenArgs {
    static constexpr PANEL_ID panel = static_cast<PANEL_ID>(kId);
    static constexpr PANEL_ID copies[] = {static_cast<PANEL_ID>(kCopy)};
    int heroId = 0;
    std::string title;
};

// A record with no screen of its own to name.
struct UnboundArgs {
    int heroId = 0;
};

// Whether the kit takes the record alone, and the record with an id.
template <class R>
constexpr bool KitOpens = requires(R r) { ScreenKit::Open(r); };
template <PANEL_ID id, class R>
constexpr bool KitOpensAs = requires(R r) { ScreenKit::Open<id>(r); };

static_assert(KitOpens<SampleScreenArgs>);
static_assert(KitOpensAs<static_cast<PANEL_ID>(kId), SampleScreenArgs>);
static_assert(KitOpensAs<static_cast<PANEL_ID>(kCopy), SampleScreenArgs>);
static_assert(!KitOpensAs<kOther, SampleScreenArgs>, "a record opens no other screen than its own");
static_assert(!KitOpens<UnboundArgs>, "a record that names no screen opens none");

class ArgsSamplePanel : public BasePanel {
public:
    PLAT_COMPONENT(ArgsSamplePanel)
    void OnArgs(const PanelArgs& args) override {
        ++opens;
        ReadRecord(*this, args);
    }
    void OnRecord(const SampleScreenArgs& record) {
        ++reads;
        shown = record;
    }
    SampleScreenArgs shown;
    int opens = 0; // opening steps, with a record or without
    int reads = 0; // records handed over
};

// Opens the sample screen by record and by id as its object goes dark on its way out, while the
// manager above it still stands; both must fail.
class OpensWhenClosed : public plat::Component {
public:
    PLAT_COMPONENT(OpensWhenClosed)
    void OnDisabled() override {
        EXPECT_EQ(ScreenKit::Open(SampleScreenArgs{7, "赤羽"}), nullptr);
        EXPECT_EQ(ScreenKit::Open(static_cast<PANEL_ID>(kId)), nullptr);
        if (ran) ++*ran;
    }
    int* ran = nullptr;
};

class PanelArgsTest : public UiTest {
protected:
    PanelArgsTest() {
        plat::ComponentRegistry::Global().Register<ArgsSamplePanel>();
        for (int id : {kId, kCopy})
            files[PathOf(id)] = R"({ "format": 1, "root": { "name": ")" + std::string(PanelIdName(id)) + R"(", "layer": 20, "components": [
            { "type": "UIPanel", "depth": 0 }, { "type": "ArgsSamplePanel", "useTween": false, "panelIdString": ")" + std::string(PanelIdName(id)) + R"(" } ] } })";
    }
    static ArgsSamplePanel* Sample(plat::GameObject* go) { return go ? go->GetComponent<ArgsSamplePanel>() : nullptr; }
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

// The opener's fault, not the player's: logged with the panel's name, and the panel stays as its
// template has it, never handed a record it cannot read.
TEST_F(PanelArgsTest, NoRecordOrOneOfAnotherTypeIsLoggedAndNeverReachesTheReader) {
    const struct {
        const char* what;
        PanelArgs args;
        const char* logged;
    } cases[] = {
        {"no record", PanelArgs(), "UI: panel ArgsSamplePanel opened with no record"},
        {"another type", PanelArgs(std::string("not the record")), "UI: panel ArgsSamplePanel opened with a record of another type"},
    };
    for (const auto& c : cases) {
        testsupport::LogCapture log;
        ArgsSamplePanel* panel = OpenWith(c.args);
        ASSERT_NE(panel, nullptr) << c.what;
        EXPECT_EQ(panel->opens, 1) << c.what;
        EXPECT_EQ(panel->reads, 0) << c.what;
        EXPECT_EQ(panel->shown.heroId, 0) << c.what;
        EXPECT_TRUE(log.Contains(c.logged)) << c.what;
        ui->DestroyInt(kId);
        AdvanceTime(1.0);
    }
}

// Another feature opens the screen by its record alone: the record's own id, or a copy it lists.
TEST_F(PanelArgsTest, TheKitOpensTheScreenTheRecordNamesOrACopyItLists) {
    ArgsSamplePanel* panel = Sample(ScreenKit::Open(SampleScreenArgs{7, "赤羽"}));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->intPanelId, kId);
    EXPECT_EQ(panel->shown.heroId, 7);
    EXPECT_EQ(Sample(ScreenKit::Open(SampleScreenArgs{9, "火舞"})), panel);
    EXPECT_EQ(panel->reads, 2);
    EXPECT_EQ(panel->shown.title, "火舞");

    ArgsSamplePanel* copy = Sample(ScreenKit::Open<static_cast<PANEL_ID>(kCopy)>(SampleScreenArgs{3, "冰刃"}));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, panel);
    EXPECT_EQ(copy->intPanelId, kCopy);
    EXPECT_EQ(copy->shown.heroId, 3);

    // By id alone it reads nothing; closed through the kit, it leaves the manager at once.
    ScreenKit::Close(static_cast<PANEL_ID>(kCopy));
    EXPECT_EQ(ui->GetPanelByIntId(kCopy), nullptr);
    AdvanceTime(1.0);
    ArgsSamplePanel* bare = Sample(ScreenKit::Open(static_cast<PANEL_ID>(kCopy)));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->reads, 0);
}

// A screen closing with its scene (a logout) opens nothing in the manager that goes with it.
TEST_F(PanelArgsTest, TheKitOpensNothingWithoutAManagerOrInOneThatGoes) {
    UIManager* manager = UIManager::instance;
    UIManager::instance = nullptr;
    EXPECT_EQ(ScreenKit::Open(SampleScreenArgs{7, "赤羽"}), nullptr);
    EXPECT_EQ(ScreenKit::Open(static_cast<PANEL_ID>(kId)), nullptr);
    ScreenKit::Close(static_cast<PANEL_ID>(kId));
    UIManager::instance = manager;

    // A screen that goes with the manager and opens another as it closes: the manager is already
    // going, so nothing opens in it.
    ArgsSamplePanel* closing = Sample(ScreenKit::Open(static_cast<PANEL_ID>(kCopy)));
    ASSERT_NE(closing, nullptr);
    OpensWhenClosed* opener = closing->gameObject()->AddComponent<OpensWhenClosed>();
    int ran = 0;
    opener->ran = &ran;
    runtime().Destroy(ui->gameObject());
    EXPECT_EQ(ran, 1);
}
