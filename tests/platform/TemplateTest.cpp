/*
 * Loads JSON templates from an in-memory map through a TemplateCache and checks the prototypes,
 * the instances made from them and the errors for bad input. The fixture registers the platform's
 * components and two test components, so that the JSON can name them, and puts two good templates
 * in the map. Tests add further entries under other paths; the cache's source looks in the map at
 * call time, so an entry may be added or replaced after the cache is built. The folder test at the
 * end uses real files and a cache of its own instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/EventHandler.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Messages.h"
#include "platform/runtime/Runtime.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

using namespace plat;

namespace {

// Stands in for the game's dialog panel: the kinds of fields a panel template fills.
class TestConfirmPanel : public Component {
public:
    PLAT_COMPONENT(TestConfirmPanel)
    std::string panelIdString;
    std::vector<Ref<Tween>> tweens;
    Ref<GameObject> btnOK, btnCancel;
    Ref<UILabel> txtTitle, txtDesc;
    std::vector<Ref<GameObject>> closeBgs;
    // Not listed in Fields, so templates have no key for them: they count calls only. created
    // tells a prototype (0) from an instance (1).
    int created = 0, okClicks = 0;

    // The names given to Field are the keys the JSON uses, and error lines quote them with the
    // class name, as in TestConfirmPanel.btnOK. Renaming one means changing the templates and the
    // expected error fragments too.
    void Fields(FieldVisitor& v) override {
        Component::Fields(v);
        v.Field("panelIdString", panelIdString);
        v.Field("tweens", tweens);
        v.Field("btnOK", btnOK);
        v.Field("btnCancel", btnCancel);
        v.Field("txtTitle", txtTitle);
        v.Field("txtDesc", txtDesc);
        v.Field("closeBgs", closeBgs);
    }
    void OnCreated() override { ++created; }
    void ClickOK() { ++okClicks; }
};

// Holds one handler list, filled from JSON records of target and method, which a test fires by
// hand with InvokeHandlers.
class TestButton : public Component {
public:
    PLAT_COMPONENT(TestButton)
    HandlerList onClick;
    void Fields(FieldVisitor& v) override {
        Component::Fields(v);
        v.Field("onClick", onClick);
    }
};

using Files = std::map<std::string, std::string>;

// Used on its own and through the include in ConfirmPanel. The colour text puts alpha last:
// #00000080 is black with an alpha byte of 0x80.
const char* kMask = R"({ "format": 1, "root": { "name": "Mask", "layer": 20, "components": [
    { "type": "UISprite", "width": 1280, "height": 720, "color": "#00000080", "atlas": "Common" },
    { "type": "BoxCollider", "size": [1280, 720, 0] } ] } })";

// Reference paths start at the template's root, not at the node that holds the component: the
// handler on BtnOK reaches the panel with ".:TestConfirmPanel" because the panel sits on the root.
// A colon names the component wanted. Without one, the field's own type decides, so "Window/Title"
// gives an object for a GameObject field and the UILabel on it for txtTitle.
const char* kConfirm = R"({ "format": 1, "root": {
  "name": "ConfirmPanel", "layer": 20, "pos": [0, 10, 0],
  "components": [
    { "type": "UIPanel", "depth": 3 },
    { "type": "TestConfirmPanel", "panelIdString": "ConfirmPanel",
      "tweens": ["Window:TweenScale", "Window:TweenAlpha"],
      "btnOK": "Window/BtnOK", "btnCancel": "Window/BtnCancel",
      "txtTitle": "Window/Title", "txtDesc": "Window/Desc", "closeBgs": ["Mask"] } ],
  "children": [
    { "include": "UI/Common/Mask" },
    { "name": "Window", "scale": [0.8, 0.8, 1],
      "components": [
        { "type": "UISprite", "width": 600, "height": 360, "pivot": "Top", "atlas": "Common", "spriteName": "bg" },
        { "type": "TweenScale", "from": [0.8, 0.8, 1], "to": [1, 1, 1], "duration": 0.2,
          "animationCurve": [[0, 0, 0, 2], [1, 1, 0, 0]] },
        { "type": "TweenAlpha", "from": 0, "to": 1, "duration": 0.2, "style": "Once" } ],
      "children": [
        { "name": "Title", "components": [ { "type": "UILabel", "text": "Notice", "overflow": "ResizeFreely" } ] },
        { "name": "Desc", "components": [ { "type": "UILabel", "text": "Really?" } ] },
        { "name": "BtnOK", "components": [ { "type": "UISprite" }, { "type": "BoxCollider" },
          { "type": "TestButton", "onClick": [ { "target": ".:TestConfirmPanel", "method": "ClickOK" } ] } ] },
        { "name": "BtnCancel", "active": false, "components": [ { "type": "UISprite", "enabled": false } ] } ] } ] } })";

// Members are built in the order they are declared, and the cache is constructed with the registry
// and a lambda that reads files, so both must stay above it. The registry is filled only later, in
// SetUp, so the cache has to see types registered after it was built.
class TemplateTest : public ::testing::Test, public testsupport::TestGame {
protected:
    ComponentRegistry registry;
    Files files;
    // Acts as the template source. A path with no entry gives nullopt, which a load reports as
    // "not found"; otherwise the text is handed over as a copy, so replacing the map entry later
    // does not touch it.
    TemplateCache cache{[this](const std::string& p) -> std::optional<std::string> {
                            auto it = files.find(p);
                            if (it == files.end()) return std::nullopt;
                            return it->second;
                        },
                        registry};

    void SetUp() override {
        // Types have to be registered before a template that names them is loaded; an unregistered
        // name is an error, as the UIGrid case below shows.
        RegisterPlatformComponents(registry);
        registry.Register<TestConfirmPanel>();
        registry.Register<TestButton>();
        // A handler record gives its method as text, so ClickOK must be registered under the same
        // name the JSON uses.
        Messages::Register<TestConfirmPanel>("ClickOK", &TestConfirmPanel::ClickOK);
        files["UI/Common/Mask"] = kMask;
        files["UI/ConfirmPanel"] = kConfirm;
    }
};

// Loads the whole dialog, include and all, and compares references by address with what a walk
// from the prototype's root finds. A reference to an equal-looking object elsewhere would fail.
TEST_F(TemplateTest, ConfirmDialogLoadsIntoAnInertPrototypeWithItsReferences) {
    const GameObject* proto = cache.Load("UI/ConfirmPanel");
    ASSERT_NE(proto, nullptr) << cache.lastError();
    EXPECT_FALSE(proto->IsLive());
    EXPECT_EQ(proto->localPosition(), Vec3(0, 10, 0));
    auto* panel = proto->GetComponent<TestConfirmPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->created, 0); // a prototype gets no life steps
    EXPECT_EQ(panel->panelIdString, "ConfirmPanel");
    EXPECT_EQ(proto->GetComponent<UIPanel>()->depth(), 3);

    const GameObject* window = proto->Find("Window");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(panel->tweens.size(), 2u);
    EXPECT_EQ(panel->tweens[0].Get(), window->GetComponent<TweenScale>());
    EXPECT_EQ(panel->tweens[1].Get(), window->GetComponent<TweenAlpha>());
    EXPECT_EQ(panel->btnOK.Get(), proto->Find("Window/BtnOK"));
    EXPECT_EQ(panel->btnCancel.Get(), proto->Find("Window/BtnCancel"));
    EXPECT_EQ(panel->txtTitle.Get(), proto->Find("Window/Title")->GetComponent<UILabel>());
    EXPECT_EQ(panel->txtDesc->text(), "Really?");
    ASSERT_EQ(panel->closeBgs.size(), 1u);
    // The mask came in through an include, yet the outer panel's path reaches it like a child
    // written in place.
    EXPECT_EQ(panel->closeBgs[0].Get(), proto->Find("Mask"));

    // Values by declared kind: enum names, colours, vectors, curves, flags.
    auto* bg = window->GetComponent<UISprite>();
    EXPECT_EQ(bg->pivot(), Pivot::Top);
    EXPECT_EQ(bg->spriteName(), "bg");
    EXPECT_EQ(proto->Find("Window/Title")->GetComponent<UILabel>()->overflow(), Overflow::ResizeFreely);
    const GameObject* mask = proto->Find("Mask");
    EXPECT_EQ(mask->layer(), 20);
    EXPECT_EQ(mask->GetComponent<UISprite>()->color(), Color::FromBytes(0, 0, 0, 0x80));
    EXPECT_EQ(mask->GetComponent<BoxCollider>()->size, Vec3(1280, 720, 0));
    auto* scale = window->GetComponent<TweenScale>();
    EXPECT_EQ(scale->from, Vec3(0.8f, 0.8f, 1));
    ASSERT_EQ(scale->animationCurve.Keys().size(), 2u);
    // The fourth number of a curve key is its out slope, so [0, 0, 0, 2] gives 2 here.
    EXPECT_EQ(scale->animationCurve.Keys()[0].outSlope, 2);
    // "active" belongs to the node and "enabled" to the component. BtnCancel sets both to false,
    // and each must land on its own flag.
    EXPECT_FALSE(proto->Find("Window/BtnCancel")->activeSelf());
    EXPECT_FALSE(proto->Find("Window/BtnCancel")->GetComponent<UISprite>()->enabled());

    EXPECT_EQ(cache.Load("UI/ConfirmPanel"), proto); // cached by path
}

// Makes two instances of one path, so that a reference or handler still pointing at the prototype
// or at the other copy would show up.
TEST_F(TemplateTest, InstancesRunTheCreatedStepOnceAndPointIntoThemselves) {
    GameObject* a = cache.Instantiate(runtime(), "UI/ConfirmPanel");
    GameObject* b = cache.Instantiate(runtime(), "UI/ConfirmPanel");
    ASSERT_TRUE(a && b);
    auto* pa = a->GetComponent<TestConfirmPanel>();
    auto* pb = b->GetComponent<TestConfirmPanel>();
    EXPECT_EQ(pa->created, 1);
    EXPECT_EQ(pb->created, 1);
    // The counters were already 1 before any frame, so Instantiate itself runs OnCreated. This
    // frame shows that the game loop does not run it again.
    Frame();
    EXPECT_EQ(pa->created, 1);
    EXPECT_EQ(pa->btnOK.Get(), a->Find("Window/BtnOK"));
    EXPECT_EQ(pa->tweens[0].Get(), a->Find("Window")->GetComponent<TweenScale>());
    EXPECT_EQ(a->Find("Window")->GetComponent<TweenScale>()->animationCurve.Keys()[0].outSlope, 2);

    // The handler names the panel of its own copy.
    InvokeHandlers(b->Find("Window/BtnOK")->GetComponent<TestButton>()->onClick);
    // Only the button of b was fired, so the panel of a must stay at 0.
    EXPECT_EQ(pa->okClicks, 0);
    EXPECT_EQ(pb->okClicks, 1);
    // The cached prototype must come through both instantiations with its counter still at 0.
    EXPECT_EQ(cache.Load("UI/ConfirmPanel")->GetComponent<TestConfirmPanel>()->created, 0);
}

// One faulty template. Its text is stored as UI/Bad, and every fragment must appear both in the
// logged line and in lastError().
struct BadCase {
    const char* label;
    std::string text;          // of UI/Bad
    std::vector<std::string> expect; // fragments of the one error line
};

// Wraps raw JSON in a root node named Root. Both arguments are pasted in as they are, so each must
// be a complete JSON array: Panel("[]", kids) gives a root without components and with the
// children in kids.
std::string Panel(const std::string& components, const std::string& children = "[]") {
    return R"({ "format": 1, "root": { "name": "Root", "components": )" + components + R"(, "children": )" +
           children + "} }";
}

// Sends each faulty text through the same load and demands a null result, one error line, no cache
// entry and no leftover objects.
TEST_F(TemplateTest, BadTemplatesNameFileNodeAndFieldAndYieldNothing) {
    // Window has no components and BtnOK has a UISprite but no UILabel. That lets the reference
    // cases fail in different ways: no such object, a named component of the wrong type, and no
    // component of the type the field needs.
    const std::string kids = R"([ { "name": "Window", "children": [ { "name": "BtnOK", "components": [ { "type": "UISprite" } ] } ] } ])";
    const std::vector<BadCase> cases = {
        {"bad reference", Panel(R"([ { "type": "TestConfirmPanel", "btnOK": "Window/BtnOKK" } ])", kids),
         {"Template UI/Bad", "node Root,", "field TestConfirmPanel.btnOK", "no object at 'Window/BtnOKK'"}},
        {"reference of the wrong type", Panel(R"([ { "type": "TestConfirmPanel", "txtTitle": "Window/BtnOK:UISprite" } ])", kids),
         {"node Root,", "field TestConfirmPanel.txtTitle", "is not a UILabel"}},
        {"no component of the type", Panel(R"([ { "type": "TestConfirmPanel", "txtTitle": "Window/BtnOK" } ])", kids),
         {"field TestConfirmPanel.txtTitle", "no UILabel on 'Window/BtnOK'"}},
        {"bad reference in a list", Panel(R"([ { "type": "TestConfirmPanel", "tweens": [ "Window:TweenScale" ] } ])", kids),
         {"field TestConfirmPanel.tweens[0]", "no TweenScale on 'Window'"}},
        {"unknown type", Panel("[]", R"([ { "name": "W", "components": [ { "type": "UIGrid" } ] } ])"),
         {"node Root/W,", "field type", "unknown component type 'UIGrid'"}},
        {"unknown field", Panel(R"([ { "type": "UISprite", "colour": "#ffffff" } ])"),
         {"node Root,", "field UISprite.colour", "unknown field"}},
        {"wrong kind", Panel(R"([ { "type": "UISprite", "width": "wide" } ])"),
         {"field UISprite.width", "expected a whole number, got a text"}},
        {"unknown enum member", Panel(R"([ { "type": "UISprite", "pivot": "Middle" } ])"),
         {"field UISprite.pivot", "unknown enum member 'Middle'"}},
        {"bad colour", Panel(R"([ { "type": "UISprite", "color": "#12345" } ])"), {"field UISprite.color", "colour"}},
        {"unknown sprite type", Panel(R"([ { "type": "UISprite", "spriteType": "Wavy" } ])"),
         {"field UISprite.spriteType", "unknown enum member 'Wavy'"}},
        {"own type key of a class with no type field", Panel(R"([ { "type": "UILabel", "labelType": "Filled" } ])"),
         {"field UILabel.labelType", "unknown field"}},
        {"bad handler record", Panel(R"([ { "type": "TestButton", "onClick": [ { "target": ".", "func": "X" } ] } ])"),
         {"field TestButton.onClick[0].func", "unknown field"}},
        {"unknown node key", R"({ "format": 1, "root": { "name": "Root", "position": [0, 0, 0] } })",
         {"node Root,", "field position", "unknown key"}},
        {"bad transform", R"({ "format": 1, "root": { "name": "Root", "pos": [0, 0] } })", {"field pos", "3 numbers"}},
        {"wrong format", R"({ "format": 2, "root": { } })", {"Template UI/Bad", "format"}},
        {"not JSON", R"({ "format": 1, "root": )", {"Template UI/Bad", "not valid JSON"}},
        {"missing include", Panel("[]", R"([ { "include": "UI/Nowhere" } ])"), {"field include", "UI/Nowhere: not found"}},
        {"include cycle", Panel("[]", R"([ { "include": "UI/Loop" } ])"),
         {"include cycle: UI/Bad -> UI/Loop -> UI/Bad"}},
    };
    // The other half of the include cycle: UI/Bad includes UI/Loop, which includes UI/Bad again.
    // The other cases never name this entry.
    files["UI/Loop"] = Panel("[]", R"([ { "include": "UI/Bad" } ])");
    // Counted before the first load, as the level each failed load has to return to.
    const size_t live = Object::LiveCount();
    for (auto& c : cases) {
        // All cases share one path. That works because a failed load is not cached; if it were,
        // the texts after the first would not be read.
        files["UI/Bad"] = c.text;
        // A new capture for each case, so that the count of one error covers this load alone.
        testsupport::LogCapture log;
        EXPECT_EQ(cache.Load("UI/Bad"), nullptr) << c.label;
        // Must be an ASSERT, because the loop below reads Errors()[0] and needs that line to
        // exist.
        ASSERT_EQ(log.Errors().size(), 1u) << c.label;
        for (auto& frag : c.expect) {
            EXPECT_NE(log.Errors()[0].find(frag), std::string::npos) << c.label << ": " << log.Errors()[0];
            EXPECT_NE(cache.lastError().find(frag), std::string::npos) << c.label;
        }
        EXPECT_FALSE(cache.IsCached("UI/Bad")) << c.label;
        EXPECT_EQ(Object::LiveCount(), live) << c.label; // nothing half-built is left behind
    }
    // UI/Bad still holds the text of the last case, the include cycle, so Instantiate has to fail
    // as Load did and add no root to the runtime.
    testsupport::LogCapture log;
    EXPECT_EQ(cache.Instantiate(runtime(), "UI/Bad"), nullptr);
    EXPECT_TRUE(runtime().roots().empty());
}

// Keys written beside "include" are laid over the root of the included copy: name, pos and active
// change, while layer 20, which the outer node does not give, still comes from the mask.
TEST_F(TemplateTest, IncludeOverridesPlacementAndOuterReferencesReachIntoIt) {
    files["UI/Outer"] = Panel(R"([ { "type": "TestConfirmPanel", "btnOK": "Backdrop" } ])",
                              R"([ { "include": "UI/Common/Mask", "name": "Backdrop", "pos": [1, 2, 3], "active": false } ])");
    const GameObject* proto = cache.Load("UI/Outer");
    ASSERT_NE(proto, nullptr) << cache.lastError();
    const GameObject* backdrop = proto->Find("Backdrop");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->localPosition(), Vec3(1, 2, 3));
    EXPECT_FALSE(backdrop->activeSelf());
    EXPECT_EQ(backdrop->layer(), 20);
    // btnOK asks for "Backdrop", a name that exists only through the override, so the new name
    // must be in place before the outer references are resolved.
    EXPECT_EQ(proto->GetComponent<TestConfirmPanel>()->btnOK.Get(), backdrop);
    EXPECT_NE(backdrop, cache.Load("UI/Common/Mask")); // a copy, not the included prototype
}

// "type" names the component, so a sprite's own type (sliced, filled, tiled) has a key of its own.
TEST_F(TemplateTest, SpriteTypeIsReadFromItsOwnKey) {
    // Plain gives no spriteType and must come out as Simple, which covers the default beside the
    // three named types.
    files["UI/Bars"] = Panel("[]", R"([
        { "name": "Fill", "components": [ { "type": "UISprite", "spriteType": "Filled", "fillAmount": 0.25 } ] },
        { "name": "Frame", "components": [ { "type": "UISprite", "spriteType": "Sliced" } ] },
        { "name": "Tile", "components": [ { "type": "UISprite", "spriteType": "Tiled" } ] },
        { "name": "Plain", "components": [ { "type": "UISprite" } ] } ])");
    const GameObject* proto = cache.Load("UI/Bars");
    ASSERT_NE(proto, nullptr) << cache.lastError();
    const std::pair<const char*, SpriteType> cases[] = {
        {"Fill", SpriteType::Filled}, {"Frame", SpriteType::Sliced}, {"Tile", SpriteType::Tiled}, {"Plain", SpriteType::Simple}};
    for (const auto& [name, type] : cases) {
        // A node that is not found gives null, so Find is tested before GetComponent is called on
        // its result. The ASSERT then fails with the node's name instead of crashing the test.
        const UISprite* sprite = proto->Find(name) ? proto->Find(name)->GetComponent<UISprite>() : nullptr;
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(sprite->type(), type) << name;
    }
    EXPECT_FLOAT_EQ(proto->Find("Fill")->GetComponent<UISprite>()->fillAmount(), 0.25f);
    GameObject* live = cache.Instantiate(runtime(), "UI/Bars");
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->Find("Fill")->GetComponent<UISprite>()->type(), SpriteType::Filled); // copies keep it
}

// Source paths are relative to the folder and carry no extension: "UI/Box" reads UI/Box.json.
TEST(TemplateFolderSource, ReadsJsonFilesAndRefusesPathsOutsideTheFolder) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.path() / "UI");
    // The unnamed stream is flushed and closed at the end of this statement, before the source
    // opens the file.
    std::ofstream(dir.path() / "UI" / "Box.json") << R"({ "format": 1, "root": { "name": "Box" } })";
    auto source = FolderTemplateSource(dir.path());
    ASSERT_TRUE(source("UI/Box").has_value());
    EXPECT_FALSE(source("UI/None").has_value());
    // Starts after the lookup of UI/None, so the two errors counted below come from the two
    // refused paths alone.
    testsupport::LogCapture log;
    EXPECT_FALSE(source("../UI/Box").has_value());
    // An absolute path is refused even though it leads to the very file that was just read as
    // "UI/Box".
    EXPECT_FALSE(source((dir.path() / "UI" / "Box").string()).has_value());
    EXPECT_EQ(log.Errors().size(), 2u);

    // An empty registry is enough here, because Box has no components to look up.
    ComponentRegistry registry;
    TemplateCache cache(source, registry);
    const GameObject* box = cache.Load("UI/Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->name(), "Box");
}

} // namespace
