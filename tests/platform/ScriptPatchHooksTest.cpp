#include <gtest/gtest.h>

#include "platform/runtime/GameObject.h"
#include "platform/script/PatchHooks.h"
#include "platform/script/ScriptEnv.h"
#include "support/LogCapture.h"

#include <nlohmann/json.hpp>

using namespace plat;

namespace {

enum class Mode { Idle, Busy };
const char* const kModeNames[] = {"Idle", "Busy"};
const int kModeValues[] = {0, 1};
const EnumInfo kModeInfo{kModeNames, kModeValues, 2};

class Panel : public Component {
public:
    PLAT_COMPONENT(Panel)
    int count = 3;
    float alpha = 0.5f;
    std::string title = "Main";
    Mode mode = Mode::Idle;
    Vec3 pos{1, 2, 3};
    Ref<GameObject> target;
    Ref<Panel> peer;
    std::vector<int> ids{4, 5};
    void Fields(FieldVisitor& v) override {
        Component::Fields(v);
        v.Field("count", count);
        v.Field("alpha", alpha);
        v.Field("title", title);
        v.Field("mode", mode, kModeInfo);
        v.Field("pos", pos);
        v.Field("target", target);
        v.Field("peer", peer);
        v.Field("ids", ids);
    }

    bool bodyRan = false;
    void OnClick(const std::string& name) {
        PATCH_HOOK("Panel.OnClick", this, name);
        bodyRan = true;
    }
    std::string Caption(int n) {
        PATCH_HOOK_RETURN(std::string, "Panel.Caption", this, n);
        return title;
    }
};

class ScriptPatchHooksTest : public ::testing::Test {
protected:
    ScriptEnv env;
    PatchHooks hooks{env};
    ScriptRef globals = env.Globals();
};

} // namespace

TEST_F(ScriptPatchHooksTest, ScriptFillsAndEmptiesSlotsAndCallsConvertValues) {
    EXPECT_FALSE(hooks.Has("Hero.GetData"));
    ASSERT_TRUE(env.Run(R"(
        PatchHook("Hero.GetData", function(self, n, text, flag, data)
          return { n = n * 2, text = text .. "!", flag = not flag, first = data.items[1], count = #data.items }
        end)
        PatchHook("Hero.Level", function() return 12 end))",
                        "fix"));
    EXPECT_TRUE(hooks.Has("Hero.GetData"));
    EXPECT_FALSE(hooks.Has("Hero.Other"));

    const nlohmann::json data = {{"items", {"a", "b"}}};
    nlohmann::json out;
    ASSERT_TRUE(hooks.Call("Hero.GetData", {ScriptValue(), 21, "hi", true, data}, &out));
    EXPECT_EQ(out, (nlohmann::json{{"n", 42}, {"text", "hi!"}, {"flag", false}, {"first", "a"}, {"count", 2}}));
    EXPECT_EQ(hooks.Call("Hero.Level", {}).value, ScriptValue(12.0));

    ASSERT_TRUE(env.Run("PatchHook('Hero.GetData', nil)", "fix"));
    EXPECT_FALSE(hooks.Has("Hero.GetData"));
    hooks.Clear("Hero.Level");
    EXPECT_FALSE(hooks.Has("Hero.Level"));
    EXPECT_FALSE(hooks.Call("Hero.Level", {}));

    testsupport::LogCapture log;
    EXPECT_FALSE(env.Run("PatchHook(3, function() end)", "fix"));
    EXPECT_FALSE(env.Run("\nPatchHook('A.B', 5)", "fix"));
    EXPECT_TRUE(log.Contains("fix:2: PatchHook wants a function"));
    ASSERT_TRUE(env.Run("PatchHook('A.B', function() error('inside') end)", "fix2"));
    EXPECT_FALSE(hooks.Call("A.B", {}));
    EXPECT_TRUE(log.Contains("fix2:1: inside"));
}

TEST_F(ScriptPatchHooksTest, HandlesReadAndWriteRegisteredFields) {
    auto root = GameObject::NewInert("Root");
    auto* panel = root->AddComponent<Panel>();
    auto other = GameObject::NewInert("Other");
    auto* otherPanel = other->AddComponent<Panel>();
    panel->target = other.get();
    env.SetField(globals, "p", ObjRef(panel));
    env.SetField(globals, "o", ObjRef(other.get()));
    env.SetField(globals, "op", ObjRef(otherPanel));

    ASSERT_TRUE(env.Run(R"(
        seen = table.concat({ p.count, p.alpha, p.title, p.mode, p.pos.z, p.target.name, #p.ids, p.ids[2],
                              tostring(p.missing), tostring(p.target == o) }, ",")
        p.count = p.count + 1
        p.alpha = 0.25
        p.title = "Shop"
        p.mode = "Busy"
        p.pos = { x = 9 }
        p.peer = op
        p.target = nil)",
                        "LuaBasePanel"));
    EXPECT_EQ(env.GetField(globals, "seen"), ScriptValue(std::string("3,0.5,Main,Idle,3.0,Other,2,5,nil,true")));
    EXPECT_EQ(panel->count, 4);
    EXPECT_EQ(panel->alpha, 0.25f);
    EXPECT_EQ(panel->title, "Shop");
    EXPECT_EQ(panel->mode, Mode::Busy);
    EXPECT_EQ(panel->pos, (Vec3{9, 2, 3}));
    EXPECT_EQ(panel->peer.Get(), otherPanel);
    EXPECT_FALSE(panel->target);

    struct Case {
        const char* script;
        const char* expected;
    } refused[] = {
        {"p.count = 'many'", "field count cannot take a string"},
        {"p.count = 1.5", "field count cannot take a number"},
        {"p.mode = 'Asleep'", "no member Asleep"},
        {"p.peer = o", "wants a live Panel"},
        {"p.ids = {}", "read-only"},
        {"p.nothing = 1", "no field nothing on Panel"},
        {"o.name = 'x'", "cannot set name"},
    };
    for (const auto& c : refused) {
        testsupport::LogCapture log;
        ScriptResult r = env.Run(c.script, "LuaBasePanel");
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << c.script << ": " << r.error;
        EXPECT_NE(r.error.find("LuaBasePanel:1:"), std::string::npos) << r.error;
    }
    EXPECT_EQ(panel->count, 4);

    // A handle never keeps its object: once the object is gone, using it is a script error.
    other.reset();
    testsupport::LogCapture log;
    ScriptResult gone = env.Run("local n = op.count", "LuaBasePanel");
    EXPECT_FALSE(gone.ok);
    EXPECT_NE(gone.error.find("destroyed object"), std::string::npos) << gone.error;
}

TEST(PatchHookMacro, FilledSlotReplacesTheBodyWithTheObjectPassedAsHandle) {
    PatchHooks& hooks = PatchHooks::Shared();
    auto obj = GameObject::NewInert("Bag");
    auto* panel = obj->AddComponent<Panel>();

    panel->OnClick("btnClose");
    EXPECT_TRUE(panel->bodyRan);

    ScriptEnv& env = ScriptEnv::Shared();
    ASSERT_TRUE(env.Run("PatchHook('Panel.OnClick', function(self, name) self.title = name end)", "fix"));
    ASSERT_NE(PatchHooks::Active(), nullptr);
    panel->bodyRan = false;
    panel->OnClick("btnOk");
    EXPECT_FALSE(panel->bodyRan);
    EXPECT_EQ(panel->title, "btnOk");

    hooks.Clear("Panel.OnClick");
    panel->OnClick("again");
    EXPECT_TRUE(panel->bodyRan);
}

TEST(PatchHookMacro, ReturningSlotGivesItsTextAndFallsBackToTheBodyOnAnythingElse) {
    PatchHooks& hooks = PatchHooks::Shared();
    ScriptEnv& env = ScriptEnv::Shared();
    auto obj = GameObject::NewInert("Bag");
    auto* panel = obj->AddComponent<Panel>();
    EXPECT_EQ(panel->Caption(1), "Main");

    ASSERT_TRUE(env.Run("PatchHook('Panel.Caption', function(self, n) return self.title .. n end)", "fix"));
    EXPECT_EQ(panel->Caption(2), "Main2");

    testsupport::LogCapture log;
    ASSERT_TRUE(env.Run("PatchHook('Panel.Caption', function(self, n) if n > 0 then error('bad') end end)", "fix"));
    EXPECT_EQ(panel->Caption(0), "Main"); // nil is not a text
    EXPECT_TRUE(log.Contains("Panel.Caption returned a value of the wrong kind"));
    EXPECT_EQ(panel->Caption(1), "Main");
    EXPECT_TRUE(log.Contains("fix:1: bad"));
    hooks.Clear("Panel.Caption");
}
