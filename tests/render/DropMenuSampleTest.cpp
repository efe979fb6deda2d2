/*
 * Opens a drop-down menu by clicking its button, picks the third entry and checks that the choice
 * comes back to the screen. The fixture holds the game state, fills one equipment row by hand and
 * installs static loaders that its destructor takes out again. A click on btnMenu creates the
 * panel, the panel fills its scroller with DropMenuVo rows, and the chosen row arrives in
 * OnChoice, which writes its name and destroys the panel. The same screen carries a card with
 * attribute texts and an effect, so the pictures show those too.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/AssetSource.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/TimeLine.h"
#include "platform/anim/ArmatureFactory.h"
#include "platform/bundle/BuiltinResources.h"
#include "platform/device/Folders.h"
#include "platform/render/sdl/OffscreenCanvas.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UiDriver.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "support/StartupGame.h"
#include "support/TestGame.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/BaseDropMenuBar.h"
#include "ui/panels/BaseDropMenuPanel.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/PanelTemplateTable.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/DropMenuVo.h"
#include "ui/text/AITool.h"
#include "ui/text/EquipVo.h"
#include "ui/widgets/DragonEffect.h"
#include "core/FeatureRegistry.h"
#include "ui/UiFeature.h"

namespace {

namespace fs = std::filesystem;
const fs::path kSample = fs::path(CLIENT_SOURCE_DIR) / "tests/ui/DropMenuSample";

class SampleDropMenuPanel : public BaseDropMenuPanel {
public:
    PLAT_COMPONENT(SampleDropMenuPanel)
    void ShowView() override {
        // The order here sets the row index: the test asks for GetBar(2) and expects 广州. Each row
        // also carries the panel's menuType, and Init runs once all five are in.
        for (const char* name : {"北京", "上海", "广州", "深圳", "杭州"})
            myScroller->AddChild("UI/DropMenuSample/DropMenuBar", DropMenuVo{name, menuType});
        myScroller->Init();
    }
};

class SampleDropMenuBar : public BaseDropMenuBar {
public:
    PLAT_COMPONENT(SampleDropMenuBar)
    void Fields(plat::FieldVisitor& v) override {
        BaseDropMenuBar::Fields(v);
        v.Field("txtName", txtName);
    }
    void Create(const std::any& obj) override {
        // The base runs first because the next line reads data, which this method does not set
        // itself. That cast throws std::bad_any_cast if data holds anything but the DropMenuVo
        // that ShowView passes.
        BaseDropMenuBar::Create(obj);
        if (txtName) txtName->SetText(std::any_cast<DropMenuVo>(data).name);
    }
    plat::Ref<plat::UILabel> txtName;
};

// The drop-down sample drawn off screen: with the menu open, and after the third entry.
class DropMenuSampleTest : public ::testing::Test, public testsupport::TestGame {
protected:
    DropMenuSampleTest()
        : folders(kSample, dataDir()), cache([](const std::string& path) -> std::optional<std::string> {
              // Two paths are answered from the sample folder: the sample screen, and the table
              // path for 310, which gets DropMenuPanel.json. Any other path, the row template
              // UI/DropMenuSample/DropMenuBar included, goes on to the res folder.
              if (path == "UI/DropMenuSample/SampleScreen" || path == PanelTemplateTable::TablePath(310))
                  return testsupport::ReadFile(kSample / "UI/DropMenuSample" /
                                               (path == "UI/DropMenuSample/SampleScreen" ? "SampleScreen.json"
                                                                                         : "DropMenuPanel.json"));
              return plat::FolderTemplateSource(fs::path(CLIENT_SOURCE_DIR) / "res")(path);
          }),
          driver(runtime(), [this] { Step(); }) {
        plat::RegisterPlatformComponents();
        RegisterUiFeature(FeaturePhase::Components);
        // The test fetches the panel with GetComponent and never adds it, so it has to arrive with
        // the template; that is why both sample types are registered before anything is
        // instantiated.
        plat::ComponentRegistry::Global().Register<SampleDropMenuPanel>();
        plat::ComponentRegistry::Global().Register<SampleDropMenuBar>();
        testsupport::ResetLoader(&folders);
        PanelLoader::SetCache(&cache);
        UIManager::hooks = {};
        const std::string res = std::string(CLIENT_SOURCE_DIR) + "/res";
        AssetSource::Install({[res](const std::string& path) { return plat::BuiltinResources(res).Load(path); }, {}});
        runtime().input().SetScreenSize(plat::OffscreenCanvas::kWidth, plat::OffscreenCanvas::kHeight);
        tables.staticEquipPool = std::make_unique<StaticEquipPool>();
        StaticEquipVo& row = tables.staticEquipPool->datapool.emplace_back();
        // Must equal the equipTemlateId of the piece in the test. The zhuangdeng of 80 is above
        // the role level of 60 set below.
        row.id = 6001;
        row.zhuangdeng = 80;
        pool.roleVo.level = 60;
        events.AddListener(GameEventTypeDefine::DropMenuEvent, CallBackFunctionWithObject(this, &DropMenuSampleTest::OnChoice));
    }
    // The cache and folders are members and die after this body, so the static loaders must let go
    // of them here.
    ~DropMenuSampleTest() override {
        PanelLoader::SetCache(nullptr);
        AssetSource::Install({});
        testsupport::ResetLoader(nullptr);
        plat::ArmatureFactory::Instance().Clear();
    }
    // The driver gets this as its callback, so frames it runs by itself move the timeline along
    // with the runtime.
    void Step() {
        Frame();
        timeLine.Update();
    }
    // The event parameter must hold a DropMenuVo, and screen must be set by then. This is the one
    // place that writes txtChoice, so the test's check on that label proves the event arrived.
    void OnChoice(const EventParam& p) {
        Label("txtChoice")->SetText(std::any_cast<DropMenuVo>(p).name);
        ui->Destroy(PANEL_ID::CityDropMenuPanel);
    }
    plat::UILabel* Label(const std::string& path) { return screen->Find(path)->GetComponent<plat::UILabel>(); }
    void Shot(const std::string& name) {
        canvas.Draw(runtime());
        if (const char* dir = std::getenv("SCREEN_SHOTS")) canvas.SavePng((fs::path(dir) / (name + ".png")).string());
    }

    // Members are built in this order and destroyed in reverse, so timeLine is there before the
    // driver whose callback updates it.
    plat::Folders folders;
    EventCenter events;
    TimeLine timeLine;
    plat::TemplateCache cache;
    plat::UiDriver driver;
    plat::OffscreenCanvas canvas;
    // The source answers nullopt for every path, which leaves the row added in the constructor as
    // the equipment data.
    StaticDataPool tables{[](const std::string&) { return std::nullopt; }};
    DataPool pool;
    UIManager* ui = nullptr;
    plat::GameObject* screen = nullptr;
};

TEST_F(DropMenuSampleTest, MenuOpenAndAfterTheChoice) {
    ASSERT_TRUE(canvas.ready()) << "no font for the off-screen canvas";
    driver.EnsureCamera();
    plat::GameObject* root = runtime().Create("UIRoot");
    root->AddComponent<plat::UIPanel>();
    ui = root->AddComponent<UIManager>();
    ui->center = runtime().Create("Center", root);
    screen = PanelLoader::Instantiate("UI/DropMenuSample/SampleScreen", ui->center.Get());
    ASSERT_NE(screen, nullptr);
    plat::UIEventListener::Get(screen->Find("btnMenu"))->onClick = [this](plat::GameObject*) {
        if (plat::GameObject* go = ui->Create(PANEL_ID::CityDropMenuPanel)) go->GetComponent<SampleDropMenuPanel>()->Create("cityname1");
    };
    EquipVo piece;
    piece.equipTemlateId = 6001;
    piece.strengLevel = 20;
    piece.fengying = true;
    AttributeVo life;
    life.attLogic = 6;
    life.attValue = 1000;
    // The size check below guards the two indexed reads. The second text, made from attValue 1000
    // and this piece, is expected to be 900(1200) and is compared through its label at the end.
    const std::vector<std::string> texts = AITool::GetAttributeArr(life, &piece, false);
    ASSERT_EQ(texts.size(), 2u);
    Label("Card/txtAttName")->SetText(texts[0]);
    Label("Card/txtAttValue")->SetText(texts[1]);
    TaozhuangAttributeVo set;
    AttributeVo hp;
    hp.attLogic = 22;
    hp.attValue = 5;
    set.ParseValue(4, hp);
    Label("Card/txtSet")->SetText(AITool::GetTaozhuangAttribute(set));
    runtime().Create("Dragon", screen->Find("Effect"))->AddComponent<DragonEffect>()->Create("eft_sample", 0);
    Step();

    ASSERT_TRUE(driver.Click("UIRoot/Center/SampleScreen/btnMenu")) << driver.lastError();
    for (int i = 0; i < 30; ++i) Step();
    Shot("drop_menu_open");
    auto* menu = ui->GetPanelById(PANEL_ID::CityDropMenuPanel);
    ASSERT_NE(menu, nullptr);
    // Index 2 is the third name added in ShowView. The click path is taken from the live row, so
    // the test does not depend on how the scroller names its children.
    auto* bar = menu->GetComponent<SampleDropMenuPanel>()->myScroller->GetBar(2);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(driver.Click(bar->gameObject()->Path())) << driver.lastError();
    for (int i = 0; i < 60; ++i) Step();
    Shot("drop_menu_chosen");
    EXPECT_EQ(Label("txtChoice")->text(), "广州");
    EXPECT_EQ(Label("Card/txtAttValue")->text(), "900(1200)");
}

} // namespace
