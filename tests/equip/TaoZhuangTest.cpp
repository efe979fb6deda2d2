/*
 * Checks two views of equipment sets built from the shipped templates: the pop-up for newly
 * reached steps, and the set row with its slot names and bonuses. The fixture supplies the
 * runtime, a UI root, a TimeLine and a template cache, which it installs globally so that panels
 * and rows load through it. Step runs one frame and then updates the TimeLine, and tests move time
 * through it. A closing panel can still be found for a while, so Panel() leaves out one that is
 * being destroyed.
 */
#include "EquipFixture.h"

#include <filesystem>

#include "core/AssetSource.h"
#include "core/TimeLine.h"
#include "core/FeatureRegistry.h"
#include "equip/EquipFeature.h"
#include "equip/taozhuang/SuitAttributeBar.h"
#include "equip/taozhuang/TaoZhuangTip.h"
#include "equip/taozhuang/TaoZhuangTipPanel.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "platform/widgets/UISprite.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/UiFeature.h"

namespace {

class SceneManager : public UIManager {
public:
    PLAT_COMPONENT(SceneManager)
};

// The pop-up and set rows from the shipped templates on a hand-driven clock.
class TaoZhuangTest : public EquipTest, public testsupport::TestGame {
protected:
    TaoZhuangTest()
        : cache(plat::FolderTemplateSource(std::filesystem::path(CLIENT_SOURCE_DIR) / "res")),
          driver(runtime(), [this] { Step(); }) {
        // Registered before the first template is built, because the instances must carry these
        // components.
        plat::RegisterPlatformComponents();
        RegisterUiFeature(FeaturePhase::Components);
        RegisterEquipFeature(FeaturePhase::Components);
        PanelLoader::SetCache(&cache);
        // Rows and effects come from the same shipped templates, whatever folder the test runs in.
        AssetSource::Install({{}, [this](const std::string& path) { return cache.Load(path); }});
        // The hooks are static and could still hold those of an earlier test.
        UIManager::hooks = {};
        runtime().input().SetScreenSize(720, 1280);
        driver.EnsureCamera();
        root = runtime().Create("UIRoot");
        ui = root->AddComponent<SceneManager>();
        ui->center = runtime().Create("Center", root);
        Step();
    }
    ~TaoZhuangTest() override {
        // Both globals reach the cache member, so they are cleared here, before the members are
        // destroyed.
        AssetSource::Install({});
        PanelLoader::SetCache(nullptr);
    }

    void Step(double dt = kFrame) {
        runtime().Frame(dt);
        timeLine.Update();
    }
    void AdvanceTime(double seconds) {
        // Whole frames and one shorter rest; the 1e-9 keeps a rounding remainder from adding a
        // frame.
        for (; seconds > 1e-9; seconds -= kFrame) Step(seconds < kFrame ? seconds : kFrame);
    }
    TaoZhuangTipPanel* Panel() const {
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::TaoZhuangTipPanel);
        return go && !go->IsDestroying() ? go->GetComponent<TaoZhuangTipPanel>() : nullptr;
    }
    std::vector<int> Types() const {
        std::vector<int> out;
        // -1 stands for a row that is gone. Panel() must not be null here.
        for (const auto& r : Panel()->rows) out.push_back(r.Get() ? r.Get()->type : -1);
        return out;
    }
    // A row counts as lit once it has a child named lvguang.
    static bool Lit(const TaoZhuangTip* row) { return row->gameObject()->Find("lvguang") != nullptr; }
    SuitAttributeBar* Bar(int32_t pieceTemplate, std::vector<int32_t> worn) {
        plat::GameObject* go = PanelLoader::Instantiate(SuitAttributeBar::kTemplate, root);
        SuitAttributeBar* bar = go ? go->GetComponent<SuitAttributeBar>() : nullptr;
        if (!bar) return nullptr;
        auto piece = std::make_shared<EquipVo>();
        piece->equipTemlateId = pieceTemplate;
        // Create takes the piece and the worn slot kinds as two std::any values, in that order.
        bar->Create({std::any(piece), std::any(worn)});
        return bar;
    }

    // Declared before driver, whose callback calls Step and so uses it; members are built in this
    // order.
    TimeLine timeLine;
    plat::TemplateCache cache;
    testsupport::UiDriver driver;
    plat::GameObject* root = nullptr;
    SceneManager* ui = nullptr;
};

TEST_F(TaoZhuangTest, NewlyReachedStepsLightUpInTurnAndThePopUpClosesItself) {
    const auto& set = Set(1, "龙鳞", {{2, {6, 500}}, {4, {35, 100}}, {6, {11, 80}}});
    // From 3 to 4 worn pieces: step 2 was active before (type 2), step 4 is new (type 3) and step
    // 6 is not reached (type 1).
    ASSERT_TRUE(TaoZhuangTipPanel::Open(nullptr, &set, 3, 4));
    TaoZhuangTipPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->txtTaoZhuangName->text(), "龙鳞");
    EXPECT_EQ(Types(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(panel->rows[0]->txtDesc->text(), "2件 生命 +500");
    EXPECT_EQ(panel->rows[2]->txtDesc->color(), panel->rows[2]->colorGrey);
    EXPECT_EQ(panel->rows[1]->txtDesc->color(), panel->rows[1]->colorActive);
    EXPECT_EQ(panel->widgetContainer->height(), 3 * panel->cellHeight);
    EXPECT_EQ(panel->imgBg->height(), 3 * panel->cellHeight + 115);
    EXPECT_EQ(panel->rows[2]->gameObject()->localPosition().y, -2.0f * float(panel->cellHeight));

    // The new step lights between 0.65 and 0.75 seconds; the step that was already active stays
    // unlit.
    AdvanceTime(0.65);
    EXPECT_FALSE(Lit(panel->rows[1].Get()));
    AdvanceTime(0.1);
    EXPECT_TRUE(Lit(panel->rows[1].Get()));
    EXPECT_FALSE(Lit(panel->rows[0].Get()));

    AdvanceTime(panel->destroyTime);
    Step();
    EXPECT_EQ(Panel(), nullptr);
    // No timer is left that could run after the panel is gone.
    EXPECT_EQ(timeLine.PendingCount(), 0u);
}

TEST_F(TaoZhuangTest, EachFurtherNewStepLightsATenthOfASecondLater) {
    const auto& set = Set(1, "星辉", {{2, {6, 1}}, {3, {6, 2}}, {4, {6, 3}}});
    ASSERT_TRUE(TaoZhuangTipPanel::Open(nullptr, &set, 1, 4));
    TaoZhuangTipPanel* panel = Panel();
    // From 1 to 4 pieces all three steps are new. The first is lit by 0.75 seconds, the second by
    // 0.85, the third later still.
    EXPECT_EQ(Types(), (std::vector<int>{3, 3, 3}));
    AdvanceTime(0.75);
    EXPECT_TRUE(Lit(panel->rows[0].Get()));
    EXPECT_FALSE(Lit(panel->rows[1].Get()));
    AdvanceTime(0.1);
    EXPECT_TRUE(Lit(panel->rows[1].Get()));
    EXPECT_FALSE(Lit(panel->rows[2].Get()));
}

TEST_F(TaoZhuangTest, NothingReachedClosesThePopUpAndAnUnchangedCountLeavesIt) {
    const auto& set = Set(1, "龙鳞", {{2, {6, 500}}, {4, {35, 100}}});
    // One piece reaches no step, so Open answers false and the panel goes.
    EXPECT_FALSE(TaoZhuangTipPanel::Open(nullptr, &set, 0, 1));
    Step();
    EXPECT_EQ(Panel(), nullptr);
    AdvanceTime(1);
    EXPECT_EQ(ui->GetPanelById(PANEL_ID::TaoZhuangTipPanel), nullptr);
    EXPECT_EQ(timeLine.PendingCount(), 0u);

    ASSERT_TRUE(TaoZhuangTipPanel::Open(nullptr, &set, 1, 2));
    TaoZhuangTipPanel* panel = Panel();
    EXPECT_FALSE(panel->Create(nullptr, &set, 2, 2));
    // A drop from 3 to 2 is handled like no change: the answer is false and the rows of the last
    // opening stay.
    EXPECT_FALSE(panel->Create(nullptr, &set, 3, 2));
    Step();
    ASSERT_EQ(Panel(), panel);
    EXPECT_EQ(Types(), (std::vector<int>{3, 1}));
}

TEST_F(TaoZhuangTest, SetRowHeightsFollowTheStepsAndPieces) {
    Set(1, "六件", {{2, {6, 1}}, {4, {6, 2}}, {6, {6, 3}}});
    for (int32_t t = 1; t <= 6; ++t) Row(100 + t, t, 5, 1, 60);
    SuitAttributeBar* six = Bar(101, {1, 2});
    ASSERT_NE(six, nullptr);
    // One, plus three steps, plus two lines of names, since six names run four to a line.
    EXPECT_EQ(six->ceng, 6);
    EXPECT_EQ(six->widget->height(), 175);
    EXPECT_EQ(six->txtName->text(), "六件套装");
    EXPECT_EQ(six->txtLevel->text(), "Lv.60");
    EXPECT_EQ(six->AttributeStay->localPosition().y, -100);
}

TEST_F(TaoZhuangTest, SetRowColoursWornSlotsAndRunsFourNamesToALine) {
    Set(2, "五件", {{2, {6, 10}}, {3, {6, 20}}, {5, {35, 30}}});
    for (int32_t t = 1; t <= 5; ++t) Row(200 + t, t, 5, 2, 30);
    SuitAttributeBar* bar = Bar(202, {1, 2});
    ASSERT_NE(bar, nullptr);
    const plat::Color green{35 / 255.0f, 221 / 255.0f, 131 / 255.0f, 1};
    const plat::Color grey{0.5f, 0.5f, 0.5f, 1};
    std::vector<std::string> names;
    // Labels beyond the set's pieces are inactive, so the active ones alone give the names.
    for (const auto& l : bar->txtLineType)
        if (l->gameObject()->activeSelf()) names.push_back(l->text());
    EXPECT_EQ(names, (std::vector<std::string>{"头盔", "身体", "肩膀", "鞋子", "项链"}));
    EXPECT_EQ(bar->txtLineType[0]->color(), green);
    EXPECT_EQ(bar->txtLineType[1]->color(), green);
    EXPECT_EQ(bar->txtLineType[2]->color(), grey);
    // The fifth name starts the second line, 25 lower; the fourth stands 3 × 50 to the right of
    // the first.
    EXPECT_EQ(bar->txtLineType[4]->gameObject()->localPosition(), (plat::Vec3{0, -35, -1}));
    EXPECT_EQ(bar->txtLineType[3]->gameObject()->localPosition(), (plat::Vec3{150, -10, -1}));
    // Two worn pieces reach the first step alone; the steps for three and five stay grey, and the
    // unused fourth label is empty.
    EXPECT_EQ(bar->txtSetAddType[0]->text(), "2件");
    EXPECT_EQ(bar->txtSetAddValue[0]->text(), "生命+10");
    EXPECT_NE(bar->txtSetAddType[0]->color(), grey);
    EXPECT_EQ(bar->txtSetAddType[1]->color(), grey);
    EXPECT_EQ(bar->txtSetAddValue[2]->color(), grey);
    EXPECT_EQ(bar->txtSetAddType[3]->text(), "");
    EXPECT_EQ(bar->ceng, 1 + 3 + 2);
}

TEST_F(TaoZhuangTest, ARowWithoutASetKeepsItsDefaults) {
    Row(300, 1, 5, 0);
    Row(301, 1, 5, 9); // a set the table does not hold
    // No set, a set missing from its table, and a template without a row: each leaves ceng at 1
    // and the name empty.
    for (int32_t tpl : {300, 301, 999}) {
        SuitAttributeBar* bar = Bar(tpl, {1});
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->ceng, 1);
        EXPECT_EQ(bar->widget->height(), 175) << "the template's height";
        EXPECT_EQ(bar->txtName->text(), "");
    }
}

} // namespace
