/*
 * Tries the scene helpers in Tools on nodes of a test runtime: building objects from templates,
 * clearing children, setting layers, switching colliders, scaling particles and reading text
 * resources. Tests write their resource files into a temporary shipped folder right before loading
 * them, and the fixture puts localStorage and AssetSource back when it is done. Frame() runs the
 * components' updates and then completes destruction that was put off, which several checks depend
 * on. The last test sends events to a component with several listeners, before and after the
 * component is destroyed.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/AssetSource.h"
#include "core/BusListeners.h"
#include "core/EventCenter.h"
#include "core/Tools.h"
#include "core/localStorage.h"
#include "platform/device/Folders.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

using plat::GameObject;
using plat::Vec3;

namespace {

// Clears a node's children from inside a frame and notes how many still count right after.
class ClearOnUpdate : public plat::Component {
public:
    PLAT_COMPONENT(ClearOnUpdate)
    void Update() override {
        // Without a target the component is idle; the target is dropped after one use, so the
        // clearing happens in one frame.
        if (!target) return;
        Tools::ClearTransFormChild(target);
        countAfterCall = target->childCount();
        target = nullptr;
    }
    GameObject* target = nullptr;
    size_t countAfterCall = 0;
};

// Built-in resources in a shipped folder of our own.
class SceneHelpersTest : public ::testing::Test, public testsupport::TestGame {
protected:
    // localStorage gets a pointer to the folders member, so the destructor has to uninstall it
    // before that member goes away. The shipped folder is declared first because folders is built
    // from its path.
    SceneHelpersTest() : folders(shipped.path(), dataDir()) { localStorage::Install(&folders); }
    ~SceneHelpersTest() override {
        localStorage::Install(nullptr);
        AssetSource::Install({});
    }
    void Ship(const std::string& name, const std::string& text) {
        // Names such as "UI/Box.json" contain a folder, which must exist before the file can be
        // opened. Binary mode keeps line ends exactly as the test wrote them.
        std::filesystem::create_directories((shipped.path() / name).parent_path());
        std::ofstream(shipped.path() / name, std::ios::binary) << text;
    }

    testsupport::TempDir shipped;
    plat::Folders folders;
};

TEST_F(SceneHelpersTest, CreateSceneObjectFromATemplate) {
    testsupport::LogCapture log;
    // An empty path quietly gives null; a path with no resource behind it gives null and one
    // logged error.
    EXPECT_EQ(Tools::CreateSceneObject("", nullptr, {}, {1, 1, 1}), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Tools::CreateSceneObject("UI/Nope", nullptr, {}, {1, 1, 1}), nullptr);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"url:UI/Nope不存在"}));

    // The template has a position and rotation of its own so that the checks can show both being
    // replaced: the position by the argument, the rotation by zero.
    Ship("UI/Box.json", R"({"format":1,"root":{"name":"Box","rot":[0,0,45],"pos":[9,9,9],"children":[{"name":"In"}]}})");
    GameObject* parent = runtime().Create("Parent");
    // Moving the parent away from the origin separates local from world positions.
    // CreateSceneObject takes a local one, so the box reads (1, 2, 3) in spite of the 100.
    parent->SetLocalPosition({100, 0, 0});
    GameObject* box = Tools::CreateSceneObject("UI/Box", parent, {1, 2, 3}, {2, 2, 2});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parent(), parent);
    EXPECT_EQ(box->Path(), "Parent/Box");
    EXPECT_NE(box->Find("In"), nullptr);
    EXPECT_EQ(box->localPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(box->localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(box->localEulerAngles(), (Vec3{0, 0, 0}));

    // This variant takes a world position: 101 in the world under a parent at 100 gives a local x
    // of 1.
    GameObject* placed = Tools::CreateSceneObjectByObjectPosition(box, parent, {101, 0, 0}, {1, 1, 1});
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->localPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(Tools::CreateSceneObjectByObject(nullptr, parent, {}, {1, 1, 1}), nullptr);

    // An installed loader is asked instead of the built-in resources.
    auto proto = GameObject::NewInert("Hooked");
    // The loader returns a plain pointer and proto keeps the ownership, so proto has to live as
    // long as objects are made from it.
    AssetSource::Install({{}, [&](const std::string& p) { return p == "X" ? proto.get() : nullptr; }});
    GameObject* hooked = Tools::CreateSceneObject("X", nullptr, {}, {1, 1, 1});
    ASSERT_NE(hooked, nullptr);
    EXPECT_EQ(hooked->name(), "Hooked");
    // The file for this path is still there, but the loader's null is final and there is no
    // falling back to it.
    EXPECT_EQ(Tools::CreateSceneObject("UI/Box", nullptr, {}, {1, 1, 1}), nullptr);
}

TEST_F(SceneHelpersTest, ClearedChildrenCountUntilTheFrameEnds) {
    GameObject* node = runtime().Create("Node");
    for (const char* n : {"a", "b", "c"}) runtime().Create(n, node);
    auto* clear = runtime().Create("Clearer")->AddComponent<ClearOnUpdate>();
    clear->target = node;
    Frame();
    // Destruction waits for the end of the frame, so code that reads childCount right after
    // clearing still sees the old 3.
    EXPECT_EQ(clear->countAfterCall, 3u);
    EXPECT_EQ(node->childCount(), 0u);
}

TEST_F(SceneHelpersTest, LayersCollidersAndParticleScale) {
    GameObject* root = runtime().Create("Root");
    GameObject* shown = runtime().Create("Shown", root);
    GameObject* hidden = runtime().Create("Hidden", root);
    GameObject* deep = runtime().Create("Deep", hidden);
    // Deactivated with a child below it, to see which helpers reach inactive branches: the layer
    // change and the particle scaling do, the collider switch does not.
    hidden->SetActive(false);
    Tools::ChangeMaskLayer(root, 5);
    for (GameObject* o : {root, shown, hidden, deep}) EXPECT_EQ(o->layer(), 5) << o->name();

    auto* c1 = shown->AddComponent<plat::BoxCollider>();
    auto* c2 = deep->AddComponent<plat::BoxCollider>();
    Tools::DisEnabelBoxCollider(root);
    EXPECT_FALSE(c1->enabled());
    EXPECT_TRUE(c2->enabled()); // below an inactive object: left alone
    Tools::EnabelBoxCollider(root);
    EXPECT_TRUE(c1->enabled());

    root->SetLocalScale({3, 3, 3});
    // The root stays at 3 because the helper does nothing when it finds no emitter below the node.
    Tools::ScaleParticleSystem(root, 2); // no emitters: nothing changes
    EXPECT_EQ(root->localScale(), (Vec3{3, 3, 3}));

    auto* p1 = shown->AddComponent<plat::ParticleSystem>();
    auto* p2 = deep->AddComponent<plat::ParticleSystem>();
    p2->startRotation = 10;
    Tools::ScaleParticleSystem(root, 2);
    // The scale is set, not multiplied: 3 becomes 2, not 6. The root keeps a z of 1, while the
    // nodes with an emitter get 2 on all axes.
    EXPECT_EQ(root->localScale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(shown->localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(deep->localScale(), (Vec3{2, 2, 2})); // inactive ones too
    EXPECT_FLOAT_EQ(p1->startSize, 2);
    EXPECT_FLOAT_EQ(p1->startSpeed, 10);
    // Emitter values are multiplied, unlike the node scales: a start rotation of 10 becomes 20.
    EXPECT_FLOAT_EQ(p2->startRotation, 20);
}

TEST_F(SceneHelpersTest, LoadDataSplitsBuiltinTextAtLineFeeds) {
    Ship("Config/Talk.txt", "a\r\nb\nc");
    // Splitting happens at the line feed alone, so a carriage return stays at the end of its line
    // and callers have to expect it.
    EXPECT_EQ(Tools::LoadData("Config/Talk"), (std::vector<std::string>{"a\r", "b", "c"}));
    // A missing resource gives no value at all, which callers can tell from an empty text.
    EXPECT_EQ(Tools::LoadData("Config/None"), std::nullopt);
    // Bundles are never asked.
    AssetSource::Install({[](const std::string&) -> AssetSource::AssetPtr { throw std::logic_error("asked"); }, {}});
    EXPECT_EQ(Tools::LoadData("Config/Talk")->size(), 3u);
}

} // namespace

namespace {
// Two listeners of one screen on one message, as a screen adds when an answer both updates its
// model and redraws it.
class TwoListeners : public plat::Component {
public:
    PLAT_COMPONENT(TwoListeners)
    using plat::Component::Update;
    // A listener is recognised by its object and method together. Update and Redraw therefore both
    // stay on the message, while the repeated Redraw is dropped.
    void Listen() {
        listeners.Add(kMessage, RefCallback(this, &TwoListeners::Update));
        listeners.Add(kMessage, RefCallback(this, &TwoListeners::Redraw));
        listeners.Add(kMessage, RefCallback(this, &TwoListeners::Redraw)); // the same one again
    }
    void Update(const EventParam&) { log += "update "; }
    void Redraw(const EventParam&) { log += "redraw "; }
    static constexpr int kMessage = 90001;
    // Being a member, this goes away with the component and takes its registrations off the bus.
    BusListeners listeners;
    std::string log;
};
} // namespace

TEST_F(SceneHelpersTest, AComponentsListenersOnOneMessageRunOnceEachAndLeaveWithIt) {
    EventCenter bus;
    EventCenter* const before = EventCenter::instance;
    // The listeners register with the current instance, so the local bus has to be installed
    // before Listen is called, and the old pointer put back before the bus goes out of scope.
    EventCenter::instance = &bus;
    auto* owner = runtime().Create("Listener")->AddComponent<TwoListeners>();
    owner->Listen();
    bus.CallEvent(TwoListeners::kMessage, {});
    EXPECT_EQ(owner->log, "update redraw ");
    runtime().Destroy(owner->gameObject());
    // The owner is gone once this frame ends, so its log must not be read from here on.
    Frame();
    bus.CallEvent(TwoListeners::kMessage, {}); // a listener outliving its owner would crash here
    EventCenter::instance = before;
}
