#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "core/GameEventTypeDefine.h"
#include "platform/runtime/GameObject.h"
#include "platform/script/PatchHooks.h"
#include "platform/script/ScriptEnv.h"
#include "platform/widgets/UIEventListener.h"
#include "ui/lists/SelfScrollerBar.h"
#include "ui/widgets/BindTap.h"

namespace {

class TapOwner : public plat::Component {
public:
    PLAT_COMPONENT(TapOwner)
    void Tapped(plat::GameObject* go) { taps.push_back("Tapped " + go->name()); }
    void Bare() { taps.push_back("Bare"); }
    std::vector<std::string> taps;
};

// Binds in its base class's way; its taps have slots of its own class.
class TapOwnerChild : public TapOwner {
public:
    PLAT_COMPONENT(TapOwnerChild)
};

class BindTapTest : public UiTest {
protected:
    ~BindTapTest() override {
        for (const char* key : {"TapOwner.Tapped", "TapOwnerChild.Tapped", "SelfScrollerBar.BtnClick"}) hooks.Clear(key);
    }

    static void Tap(plat::GameObject* button) { plat::UIEventListener::Get(button)->OnUIClick(); }
    double Taps() {
        const plat::ScriptValue v = env.GetField(env.Globals(), "taps");
        const double* n = std::get_if<double>(&v);
        return n ? *n : 0;
    }
    // A slot that counts its calls and notes whether it got the owner and the tapped object.
    void Patch(const std::string& key) {
        ASSERT_TRUE(env.Run("taps = 0; gotBoth = false; PatchHook('" + key +
                                "', function(self, go) taps = taps + 1; gotBoth = self ~= nil and go ~= nil end)",
                            "patch"));
    }

    plat::PatchHooks& hooks = plat::PatchHooks::Shared();
    plat::ScriptEnv& env = plat::ScriptEnv::Shared();
};

} // namespace

TEST_F(BindTapTest, EveryHandlerFormRunsOnTheTap) {
    plat::GameObject* go = runtime().Create("Owner", center);
    auto* owner = go->AddComponent<TapOwner>();
    plat::GameObject* button = runtime().Create("Btn", go);
    struct Case {
        const char* name;
        std::function<void()> bind;
        std::string expected;
    };
    const Case cases[] = {
        {"member with the tapped object", [&] { BindTap(owner, button, "Tapped", &TapOwner::Tapped); }, "Tapped Btn"},
        {"member without", [&] { BindTap(owner, button, "Bare", &TapOwner::Bare); }, "Bare"},
        {"owner and object", [&] { BindTap(owner, button, "A", [](TapOwner& o, plat::GameObject* b) { o.taps.push_back("A " + b->name()); }); }, "A Btn"},
        {"owner", [&] { BindTap(owner, button, "B", [](TapOwner& o) { o.taps.push_back("B"); }); }, "B"},
        {"object", [&] { BindTap(owner, button, "C", [owner](plat::GameObject* b) { owner->taps.push_back("C " + b->name()); }); }, "C Btn"},
        {"nothing", [&] { BindTap(owner, button, "D", [owner] { owner->taps.push_back("D"); }); }, "D"},
    };
    for (const Case& c : cases) {
        owner->taps.clear();
        c.bind();
        Tap(button);
        EXPECT_EQ(owner->taps, (std::vector<std::string>{c.expected})) << c.name;
    }
    // A missing button is left alone; an unbound one does nothing.
    BindTap(owner, static_cast<plat::GameObject*>(nullptr), "Tapped", &TapOwner::Tapped);
    UnbindTap(button);
    owner->taps.clear();
    Tap(button);
    EXPECT_TRUE(owner->taps.empty());
}

// The slot is the owner's own class and method: a script there replaces the body and gets the
// owner and the tapped object; the base class's slot of the same method is another slot.
TEST_F(BindTapTest, AFilledSlotOfTheOwnersClassReplacesTheBody) {
    plat::GameObject* go = runtime().Create("Owner", center);
    auto* owner = go->AddComponent<TapOwnerChild>();
    plat::GameObject* button = runtime().Create("Btn", go);
    BindTap(static_cast<TapOwner*>(owner), button, "Tapped", &TapOwner::Tapped);

    Patch("TapOwner.Tapped");
    Tap(button);
    EXPECT_EQ(Taps(), 0);
    EXPECT_EQ(owner->taps, (std::vector<std::string>{"Tapped Btn"}));

    hooks.Clear("TapOwner.Tapped");
    Patch("TapOwnerChild.Tapped");
    Tap(button);
    EXPECT_EQ(Taps(), 1);
    EXPECT_EQ(env.GetField(env.Globals(), "gotBoth"), plat::ScriptValue(true));
    EXPECT_EQ(owner->taps.size(), 1u);

    hooks.Clear("TapOwnerChild.Tapped");
    Tap(button);
    EXPECT_EQ(owner->taps.size(), 2u);
}

// A button that outlives its owner (a shared button, a row whose cell component went first):
// the tap neither runs the body nor calls a script with a dead owner.
TEST_F(BindTapTest, ATapAfterTheOwnerIsGoneDoesNothing) {
    plat::GameObject* button = runtime().Create("Btn", center);
    plat::GameObject* go = runtime().Create("Owner", center);
    auto* owner = go->AddComponent<TapOwner>();
    int ran = 0;
    BindTap(owner, button, "Count", [&ran](TapOwner& o) {
        ++ran;
        o.taps.push_back("x");
    });
    Tap(button);
    ASSERT_EQ(ran, 1);

    runtime().Destroy(owner);
    Frame();
    Patch("TapOwner.Count");
    Tap(button);
    hooks.Clear("TapOwner.Count");
    Tap(button);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Taps(), 0);
}

// A list row's tap, which took no script before, is its class's "BtnClick" slot now.
TEST_F(BindTapTest, AScriptReplacesAListRowsTap) {
    plat::GameObject* row = runtime().Create("Row", center);
    row->AddComponent<SelfScrollerBar>();
    Frame(); // the row's start step binds its tap
    int raised = 0;
    auto cb = CallBackFunction::Keyed(this, 1, [&](const EventParam&, int) { ++raised; });
    events.AddListenerWithId(GameEventTypeDefine::SCROLL_BAR_CLICK, cb);

    Tap(row);
    EXPECT_EQ(raised, 1);
    Patch("SelfScrollerBar.BtnClick");
    Tap(row);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Taps(), 1);
    events.RemoveListenerWithId(GameEventTypeDefine::SCROLL_BAR_CLICK, cb);
}
