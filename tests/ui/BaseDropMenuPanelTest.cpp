/*
 * Runs drop-down menus and a small sample screen through the real panel, list and event code,
 * using templates from a sample folder. A menu is created by its panel id and given a type, then
 * fills its list with five cities; pressing a row raises a row event and then an entry event that
 * carries the chosen record. The sample screen listens for that entry, shows its name and closes
 * the menu. The fixtures install loaders and asset sources that are global, so their destructors
 * take them out again. A separate test covers the timer by which an effect removes itself.
 */
#include "UiFixture.h"

#include <filesystem>

#include "core/AssetSource.h"
#include "core/DataPool.h"
#include "core/GameEventTypeDefine.h"
#include "platform/anim/ArmatureComponent.h"
#include "platform/anim/ArmatureFactory.h"
#include "platform/bundle/BuiltinResources.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/text/AITool.h"
#include "ui/text/EquipVo.h"
#include "ui/widgets/DragonEffect.h"
#include "platform/device/Folders.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "startup/BundleResManager.h"
#include "support/StartupGame.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/BaseDropMenuBar.h"
#include "ui/panels/BaseDropMenuPanel.h"
#include "ui/panels/BaseEffect.h"
#include "ui/rewards/DropMenuVo.h"

namespace {

const std::filesystem::path kSample = std::filesystem::path(CLIENT_SOURCE_DIR) / "tests/ui/DropMenuSample";

// A menu of five entries, as the city menus fill theirs.
class SampleDropMenuPanel : public BaseDropMenuPanel {
public:
    PLAT_COMPONENT(SampleDropMenuPanel)
    void ShowView() override {
        // The type is noted before the scroller check, so a test can tell a menu that was never
        // shown from one whose template lacks a list.
        shownType = menuType;
        if (!myScroller) return;
        for (const char* name : {"北京", "上海", "广州", "深圳", "杭州"})
            myScroller->AddChild("UI/DropMenuSample/DropMenuBar", DropMenuVo{name, menuType});
        // Init comes after the five AddChild calls, once the list has its entries.
        myScroller->Init();
    }
    std::string shownType = "(not shown)";
};

class SampleDropMenuBar : public BaseDropMenuBar {
public:
    PLAT_COMPONENT(SampleDropMenuBar)
    void Fields(plat::FieldVisitor& v) override {
        // The base class's fields are visited first, so the template can still set them alongside
        // txtName.
        BaseDropMenuBar::Fields(v);
        v.Field("txtName", txtName);
    }
    void Create(const std::any& obj) override {
        // The base Create has to run first, because the name is read from the inherited data
        // member and not from obj. The cast throws std::bad_any_cast if the row was given anything
        // but a DropMenuVo.
        BaseDropMenuBar::Create(obj);
        if (txtName) txtName->SetText(std::any_cast<DropMenuVo>(data).name);
    }
    plat::Ref<plat::UILabel> txtName;
};

class DropMenuTest : public UiTest {
protected:
    // Both sample components are registered before any template that names them is loaded. The
    // menu's template is put under the path that the panel id resolves to, so ui->Create opens the
    // sample in place of the shipped menu.
    DropMenuTest() : folders(kSample, dataDir()) {
        auto& registry = plat::ComponentRegistry::Global();
        registry.Register<SampleDropMenuPanel>();
        registry.Register<SampleDropMenuBar>();
        testsupport::ResetLoader(&folders);
        files[PathOf(ToInt(PANEL_ID::CityDropMenuPanel))] =
            testsupport::ReadFile(kSample / "UI/DropMenuSample/DropMenuPanel.json");
        events.AddListener(GameEventTypeDefine::SCROLL_BAR_CLICK, CallBackFunctionWithObject(this, &DropMenuTest::OnRow));
        events.AddListener(GameEventTypeDefine::DropMenuEvent, CallBackFunctionWithObject(this, &DropMenuTest::OnEntry));
    }
    // The loader was given a pointer to folders, so it is reset here, in the destructor's body,
    // while that member still exists.
    ~DropMenuTest() override { testsupport::ResetLoader(nullptr); }

    void OnRow(const EventParam&) { seen.push_back("row"); }
    void OnEntry(const EventParam& p) { seen.push_back("entry " + std::any_cast<DropMenuVo>(p).name); }

    // Returns null if the panel can't be created. Otherwise it passes the type on and runs one
    // step, so callers can inspect the menu and its rows straight away.
    SampleDropMenuPanel* Open(const std::string& type) {
        plat::GameObject* go = ui->Create(PANEL_ID::CityDropMenuPanel);
        if (!go) return nullptr;
        auto* menu = go->GetComponent<SampleDropMenuPanel>();
        menu->Create(type);
        Step();
        return menu;
    }

    plat::Folders folders;
    std::vector<std::string> seen;
};

// Index 2 is the third city, 广州. No step runs between the click and the check, so both events must
// be raised within the click itself, the row's first.
TEST_F(DropMenuTest, EntryPressAnnouncesTheRowThenTheEntry) {
    SampleDropMenuPanel* menu = Open("cityname1");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->shownType, "cityname1");
    ASSERT_EQ(menu->myScroller->datas.size(), 5u);
    auto* third = menu->myScroller->GetBar(2);
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(driver.Click(third->gameObject()->Path())) << driver.lastError();
    EXPECT_EQ(seen, (std::vector<std::string>{"row", "entry 广州"}));
}

TEST_F(DropMenuTest, AnyStageClickClosesTheMenu) {
    ASSERT_NE(Open("cityname2"), nullptr);
    EXPECT_TRUE(ui->HadOpenPanel(ToInt(PANEL_ID::CityDropMenuPanel)));
    events.CallEvent(GameEventTypeDefine::ClickStage, EventParam());
    // The manager drops the panel from its open list at once, but the object may live a little
    // longer. That is why time is advanced before looking for leftover components.
    EXPECT_FALSE(ui->HadOpenPanel(ToInt(PANEL_ID::CityDropMenuPanel)));
    AdvanceTime(1.0);
    // Once gone, the menu listens no more: a later stage click reaches nothing of it.
    events.CallEvent(GameEventTypeDefine::ClickStage, EventParam());
    EXPECT_TRUE(center->GetComponentsInChildren<BaseDropMenuPanel>(true).empty());
}

// The sample screen: a menu button with a label for the choice, a sealed piece's card and a
// DragonBones effect, wired the way a feature screen wires them.
class SampleScreenTest : public DropMenuTest {
protected:
    // The base constructor has already installed the sample folders and registered the components.
    // Here the built-in resources are added, along with one equipment row (id 6001, level 80) and
    // a role of level 60, which the card's numbers depend on. OnChoice is a second listener on the
    // same event as the base's OnEntry.
    SampleScreenTest() {
        const std::string res = std::string(CLIENT_SOURCE_DIR) + "/res";
        AssetSource::Install({[res](const std::string& path) { return plat::BuiltinResources(res).Load(path); }, {}});
        tables.staticEquipPool = std::make_unique<StaticEquipPool>();
        StaticEquipVo& row = tables.staticEquipPool->datapool.emplace_back();
        row.id = 6001;
        row.zhuangdeng = 80;
        pool.roleVo.level = 60;
        files["UI/DropMenuSample/SampleScreen"] = testsupport::ReadFile(kSample / "UI/DropMenuSample/SampleScreen.json");
        events.AddListener(GameEventTypeDefine::DropMenuEvent, CallBackFunctionWithObject(this, &SampleScreenTest::OnChoice));
    }
    // Runs before the base destructor. The asset source and the armature factory are global, so
    // what this fixture put there must not reach the next test.
    ~SampleScreenTest() override {
        AssetSource::Install({});
        plat::ArmatureFactory::Instance().Clear();
    }
    // Returns void because the ASSERT macros leave the function with a plain return. It must be
    // called before Label or OnChoice, which use screen without a null check.
    void Build() {
        screen = PanelLoader::Instantiate("UI/DropMenuSample/SampleScreen", center);
        ASSERT_NE(screen, nullptr);
        plat::UIEventListener::Get(screen->Find("btnMenu"))->onClick = [this](plat::GameObject*) { Open("cityname1"); };
        EquipVo piece;
        piece.equipTemlateId = 6001;
        piece.strengLevel = 20;
        piece.fengying = true;
        AttributeVo life;
        life.attLogic = 6;
        life.attValue = 1000;
        // With a piece given, the result is a pair: the name first, then the value text.
        const std::vector<std::string> texts = AITool::GetAttributeArr(life, &piece, false);
        ASSERT_EQ(texts.size(), 2u);
        Label("Card/txtAttName")->SetText(texts[0]);
        Label("Card/txtAttValue")->SetText(texts[1]);
        TaozhuangAttributeVo set;
        AttributeVo hp;
        hp.attLogic = 22;
        hp.attValue = 5;
        // The 4 is the number of pieces the set bonus needs, shown as "4件" in front of the
        // attribute's text.
        set.ParseValue(4, hp);
        Label("Card/txtSet")->SetText(AITool::GetTaozhuangAttribute(set));
        effect = runtime().Create("Dragon", screen->Find("Effect"))->AddComponent<DragonEffect>();
        effect->Create("eft_sample", 0);
        Step();
    }
    // Runs inside the row's click, so the label is set and the menu closed by the time the click
    // returns. The name is copied out of the event before the panel is destroyed.
    void OnChoice(const EventParam& p) {
        Label("txtChoice")->SetText(std::any_cast<DropMenuVo>(p).name);
        ui->Destroy(PANEL_ID::CityDropMenuPanel);
    }
    plat::UILabel* Label(const std::string& path) { return screen->Find(path)->GetComponent<plat::UILabel>(); }

    // The table loader finds nothing, so the equipment row added in the constructor is the only
    // one.
    StaticDataPool tables{[](const std::string&) { return std::nullopt; }};
    DataPool pool;
    plat::GameObject* screen = nullptr;
    DragonEffect* effect = nullptr;
};

TEST_F(SampleScreenTest, ChoosingTheThirdEntryShowsItAndClosesTheMenu) {
    Build();
    const std::string at = "UIRoot/Center/SampleScreen/";
    // The life value of 1000 at strengthening 20 shows as 1200 in the brackets. The figure before
    // them is 900, which equals 1200 * 60 / 80, the role's level over the piece's.
    EXPECT_EQ(driver.LabelText(at + "Card/txtAttValue"), "900(1200)");
    EXPECT_EQ(driver.LabelText(at + "Card/txtSet"), "4件  生命百分比+5%");
    ASSERT_TRUE(effect->armatureComponent);
    EXPECT_TRUE(effect->armatureComponent->isPlaying());

    ASSERT_TRUE(driver.Click(at + "btnMenu")) << driver.lastError();
    Step();
    ASSERT_TRUE(ui->HadOpenPanel(ToInt(PANEL_ID::CityDropMenuPanel)));
    auto* menu = ui->GetPanelById(PANEL_ID::CityDropMenuPanel)->GetComponent<SampleDropMenuPanel>();
    ASSERT_NE(menu->myScroller->GetBar(2), nullptr);
    ASSERT_TRUE(driver.Click(menu->myScroller->GetBar(2)->gameObject()->Path())) << driver.lastError();
    EXPECT_EQ(driver.LabelText(at + "txtChoice"), "广州");
    EXPECT_FALSE(ui->HadOpenPanel(ToInt(PANEL_ID::CityDropMenuPanel)));
    AdvanceTime(1);
    EXPECT_TRUE(center->GetComponentsInChildren<BaseDropMenuPanel>(true).empty());
}

// The effect's timer starts on the first step, so eftTime can still be set after AddComponent.
// With 0.5 seconds the object is alive at 0.45 and gone at 0.55.
TEST_F(UiTest, BaseEffectRemovesItselfOrLeavesNoTimerWhenDestroyedEarly) {
    plat::GameObject* timed = runtime().Create("Eft");
    timed->AddComponent<BaseEffect>()->eftTime = 0.5f;
    plat::ObjRef timedRef(timed);
    Step();
    EXPECT_EQ(timeLine.PendingCount(), 1u);
    AdvanceTime(0.45);
    EXPECT_TRUE(bool(timedRef));
    AdvanceTime(0.1);
    EXPECT_FALSE(bool(timedRef));

    plat::GameObject* early = runtime().Create("Early");
    early->AddComponent<BaseEffect>();
    Step();
    // A count of one here also shows that the first effect's timer was used up. Destroying the
    // object early must cancel the new timer, or it would later fire for an object that no longer
    // exists.
    EXPECT_EQ(timeLine.PendingCount(), 1u);
    runtime().Destroy(early);
    Step();
    EXPECT_EQ(timeLine.PendingCount(), 0u);
}

} // namespace
