/*
 * Runs small Lua scripts inside LuaBasePanel objects and checks how the panel loads them, calls
 * their steps, passes data and events across, and lets go of everything when it closes. A test
 * usually registers script text, opens a panel from a generated template, advances frames with
 * Step and closes it again. Scripts report by appending to the Lua global panelSteps, so one
 * string comparison covers which steps ran, how often and in what order. Load failures are read
 * from bindResult and from the captured log.
 */
#include "ScriptFixture.h"

#include "core/Opcodes.h"
#include "platform/runtime/GameObject.h"
#include "support/LogCapture.h"
#include "ui/script/LuaBasePanel.h"

#include <nlohmann/json.hpp>

namespace {

class LuaBasePanelTest : public ScriptUiTest {
protected:
    // Scripts append with "..", which raises an error on nil, so the global must be a string
    // before a panel opens.
    LuaBasePanelTest() { Lua().Run("panelSteps = ''", "reset"); }

    // A script panel template at "UI/TestPanel/<name>" running the script at luaTextUrl, with
    // its child "Btn" injected as "btn".
    std::string Template(const std::string& name, const std::string& luaTextUrl) {
        const std::string path = "UI/TestPanel/" + name;
        // Both names are pasted into the JSON unescaped, so they must not contain quotes or
        // backslashes.
        files[path] = R"({ "format": 1, "root": { "name": ")" + name + R"(", "layer": 20, "components": [
            { "type": "UIPanel", "depth": 0 },
            { "type": "LuaBasePanel", "luaTextUrl": ")" + luaTextUrl + R"(", "useTween": false,
              "injections": [ { "name": "btn", "value": "Btn" } ] } ],
            "children": [ { "name": "Btn" } ] } })";
        return path;
    }
    LuaBasePanel* Open(int id, const std::string& name, const std::string& luaTextUrl) {
        // Template stores the panel text in files as a side effect. It runs as an argument, and so
        // before AddLuaPanel looks for the path.
        plat::GameObject* go = ui->AddLuaPanel(id, Template(name, luaTextUrl));
        return go ? go->GetComponent<LuaBasePanel>() : nullptr;
    }
    void Close(int id) {
        ui->DestroyInt(id);
        // The destruction is finished by the next frame, so callers can check its effects as soon
        // as Close returns.
        Step();
    }
};

// The scripts write through _G because a plain assignment would create a variable in the panel's
// own table, out of GlobalText's sight. The awake line also proves that btn and self are already
// set when awake runs.
constexpr const char* kStepsScript = R"(
local function note(s) _G.panelSteps = _G.panelSteps .. s .. ';' end
function awake() note('awake ' .. btn.name .. ' ' .. self.luaTextUrl) end
function start() note('start') end
function update() note('update') end
function ondestroy() note('ondestroy') end
)";

TEST_F(LuaBasePanelTest, LifeStepsReachTheScriptUntilRemove) {
    Builtin("Lua/Steps", kStepsScript);
    LuaBasePanel* panel = Open(4242, "Steps", "Lua/Steps");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->bindResult.ok) << panel->bindResult.error;
    EXPECT_EQ(ui->GetPanelByIntId(4242), panel->gameObject());
    // awake runs while the panel is being opened, before any frame has passed.
    EXPECT_EQ(GlobalText("panelSteps"), "awake Btn Lua/Steps;");
    // The first frame gives "start;update;", the second just "update;", which makes two updates
    // after one start.
    Step();
    Step();
    EXPECT_EQ(GlobalText("panelSteps"), "awake Btn Lua/Steps;start;update;update;");

    panel->Remove();
    // This frame must add no further "update;": after Remove the script gets nothing but its
    // ondestroy.
    Step();
    Close(4242); // the destroy step runs Remove again: "ondestroy" is not called twice
    EXPECT_EQ(GlobalText("panelSteps"), "awake Btn Lua/Steps;start;update;update;ondestroy;");
    EXPECT_EQ(ui->GetPanelByIntId(4242), nullptr);
}

TEST_F(LuaBasePanelTest, ClosingThePanelCallsOndestroyOnce) {
    Builtin("Lua/Steps", kStepsScript);
    ASSERT_NE(Open(4242, "Steps", "Lua/Steps"), nullptr);
    Step();
    Close(4242);
    // One more frame after the close, to catch a second ondestroy or a late update.
    Step();
    EXPECT_EQ(GlobalText("panelSteps"), "awake Btn Lua/Steps;start;update;ondestroy;");
}

TEST_F(LuaBasePanelTest, AScriptWithOnlyAwakeGetsItOnce) {
    Builtin("Lua/Awake", "function awake() _G.panelSteps = _G.panelSteps .. 'awake;' end");
    // Leaving out start, update and ondestroy is allowed, so their absence must not be logged as
    // an error either.
    testsupport::LogCapture log;
    ASSERT_NE(Open(4242, "Awake", "Lua/Awake"), nullptr);
    Step();
    Step();
    Close(4242);
    EXPECT_EQ(GlobalText("panelSteps"), "awake;");
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(LuaBasePanelTest, GlobalFunctionsOfAStepsNameAreNotThePanelsSteps) {
    Builtin("Lua/Awake", "function awake() _G.panelSteps = _G.panelSteps .. 'awake;' end");
    // A panel's table falls back to the globals for names it lacks. An ordinary lookup of "start"
    // would therefore find this function and add "global start;", so steps have to be looked up in
    // the panel's own table.
    ASSERT_TRUE(Lua().Run(R"(for _, name in ipairs({ 'start', 'update', 'ondestroy' }) do
  _G[name] = function() _G.panelSteps = _G.panelSteps .. 'global ' .. name .. ';' end
end)", "other script").ok);
    const bool opened = Open(4242, "Awake", "Lua/Awake") != nullptr;
    Step();
    Close(4242);
    // Cleared before the assertion on opened, which ends the test when it fails and would leave
    // the three globals behind.
    Lua().Run("start, update, ondestroy = nil, nil, nil", "cleanup");
    ASSERT_TRUE(opened);
    EXPECT_EQ(GlobalText("panelSteps"), "awake;");
}

TEST_F(LuaBasePanelTest, PanelsOfOneScriptKeepTheirOwnVariables) {
    Builtin("Lua/Count", "function awake() count = (count or 0) + 1; _G.panelSteps = _G.panelSteps .. count .. ';' end\n"
                         "function update() count = count + 1 end");
    Lua().Run("count = 10", "setup");
    LuaBasePanel* a = Open(4242, "CountA", "Lua/Count");
    LuaBasePanel* b = Open(4243, "CountB", "Lua/Count");
    ASSERT_TRUE(a && b);
    Step();
    Step();
    // Each read the global 10 once, then counted in its own table; the global stays.
    EXPECT_EQ(GlobalText("panelSteps"), "11;11;");
    // Traced for one panel: 10 read from the global, 11 after awake, 13 after two updates. The
    // text above says 11 because it was written in awake.
    EXPECT_EQ(Global("count"), plat::ScriptValue(10.0));
    EXPECT_EQ(Lua().GetField(a->lua.scriptEnv, "count"), plat::ScriptValue(13.0));
    EXPECT_EQ(Lua().GetField(b->lua.scriptEnv, "count"), plat::ScriptValue(13.0));
}

TEST_F(LuaBasePanelTest, AddEventKeepsTheFirstCallbackAndStopsWithThePanel) {
    Builtin("Lua/Awake", "function awake() end");
    LuaBasePanel* panel = Open(4242, "Events", "Lua/Awake");
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> calls;
    // Each callback gets a key of its own, so "second" is turned away because event 77 already has
    // a callback, not because it looks equal to "first".
    auto record = [&calls](int key, const char* who) {
        return CallBackFunctionWithObject::Keyed(&calls, uintptr_t(key), [&calls, who](const EventParam& p) {
            calls.push_back(std::string(who) + ":" + std::any_cast<std::string>(p));
        });
    };
    panel->AddEvent(77, record(1, "first"));
    panel->AddEvent(77, record(2, "second"));
    panel->AddEvent(78, record(3, "other"));
    events.CallEvent(77, EventParam(std::string("x")));
    events.CallEvent(78, EventParam(std::string("y")));
    EXPECT_EQ(calls, (std::vector<std::string>{"first:x", "other:y"}));
    // Counts listeners on the bus itself, so a second one that was registered but stayed silent
    // would show up here.
    EXPECT_EQ(events.dicArrayWithId.GetFunctions(77)->length, 1);

    Close(4242);
    calls.clear();
    events.CallEvent(77, EventParam(std::string("z")));
    EXPECT_TRUE(calls.empty());
    // The list for 77 still exists after the close and is empty. Only the panel's callback has
    // gone.
    EXPECT_EQ(events.dicArrayWithId.GetFunctions(77)->length, 0);
}

TEST_F(LuaBasePanelTest, ScriptTextComesFromTheBundleFirstAndOnlySigned) {
    // Three cases: Order has both sources and must use the bundle, Shipped has just built-in text
    // and falls back to it, Evil has just an unsigned bundle and must not run. The bundle and
    // asset names are the url in lower case: Lua/Order is "order" in lua/order.ab.
    Builtin("Lua/Order", "function awake() _G.panelSteps = _G.panelSteps .. 'builtin;' end");
    Bundle("lua/order.ab", "order", "function awake() _G.panelSteps = _G.panelSteps .. 'bundle;' end");
    Builtin("Lua/Shipped", "function awake() _G.panelSteps = _G.panelSteps .. 'shipped;' end");
    Bundle("lua/evil.ab", "evil", "function awake() _G.panelSteps = _G.panelSteps .. 'evil;' end", /*sign=*/false);

    testsupport::LogCapture log;
    ASSERT_NE(Open(4242, "Order", "Lua/Order"), nullptr);
    ASSERT_NE(Open(4243, "Shipped", "Lua/Shipped"), nullptr);
    LuaBasePanel* evil = Open(4244, "Evil", "Lua/Evil");
    ASSERT_NE(evil, nullptr); // the panel opens, without a script
    EXPECT_EQ(GlobalText("panelSteps"), "bundle;shipped;");
    EXPECT_FALSE(evil->bindResult.ok);
    EXPECT_TRUE(log.Contains("script refused, its signature does not check: Lua/Evil"));
}

TEST_F(LuaBasePanelTest, TheNameWithAbIsTriedBeforeThePlainPath) {
    Builtin("Lua/Twice.ab", "function awake() _G.panelSteps = _G.panelSteps .. 'with ab;' end");
    Builtin("Lua/Twice", "function awake() _G.panelSteps = _G.panelSteps .. 'plain;' end");
    Builtin("Lua/Plain", "function awake() _G.panelSteps = _G.panelSteps .. 'plain only;' end");
    // Both texts exist for Twice, so the result shows the order of the search. Plain has no ".ab"
    // text and shows that the search goes on to the second name.
    ASSERT_NE(Open(4242, "Twice", "Lua/Twice"), nullptr);
    ASSERT_NE(Open(4243, "Plain", "Lua/Plain"), nullptr);
    EXPECT_EQ(GlobalText("panelSteps"), "with ab;plain only;");
}

TEST_F(LuaBasePanelTest, ScriptFailuresLeaveThePanelWithoutFunctions) {
    // The error is matched as a part of the message. "LuaBasePanel:2:" is the chunk name and the
    // line within the script. Lua/Raises does define start before its second line fails, so that
    // function must be dropped as well.
    struct Case {
        const char* url;
        const char* script; // nullptr: no text at all
        const char* error;
    } cases[] = {
        {"Lua/Missing", nullptr, "no script text at Lua/Missing"},
        {"Lua/Broken", "function start( _G.panelSteps = 'started' end", "LuaBasePanel:1:"},
        {"Lua/Raises", "function start() _G.panelSteps = 'started' end\nerror('late')", "LuaBasePanel:2: late"},
    };
    int id = 4300;
    for (const Case& c : cases) {
        if (c.script) Builtin(c.url, c.script);
        testsupport::LogCapture log;
        // The panels of earlier cases are still open, and opening an id in use hands back the
        // existing panel. Hence 4301, 4302 and 4303.
        ++id;
        LuaBasePanel* panel = Open(id, "Fail" + std::to_string(id), c.url);
        ASSERT_NE(panel, nullptr) << c.url;
        EXPECT_FALSE(panel->bindResult.ok) << c.url;
        EXPECT_NE(panel->bindResult.error.find(c.error), std::string::npos) << panel->bindResult.error;
        EXPECT_TRUE(log.Contains(c.error)) << c.url;
        Step();
        EXPECT_EQ(GlobalText("panelSteps"), "") << c.url; // "start" never ran
    }
}

TEST_F(LuaBasePanelTest, ScriptsOpenScriptPanelsThroughThePanelManager) {
    Builtin("Lua/Steps", kStepsScript);
    const std::string path = Template("Steps", "Lua/Steps");
    // The three results are kept in globals because the calls happen inside Lua: a new panel, the
    // same object for an id already open, and nil for a template that does not exist.
    ASSERT_TRUE(Lua().Run("opened = UIManager.AddLuaPanel(4250, '" + path + "')\n"
                          "again = UIManager.AddLuaPanel(4250, '" + path + "', 2) == opened\n"
                          "missing = UIManager.AddLuaPanel(4251, 'UI/TestPanel/Nowhere') == nil", "opener").ok);
    plat::GameObject* go = ui->GetPanelByIntId(4250);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(Global("opened"), plat::ScriptValue(plat::ObjRef(go)));
    EXPECT_EQ(Global("again"), plat::ScriptValue(true));
    EXPECT_EQ(Global("missing"), plat::ScriptValue(true));
    EXPECT_EQ(go->GetComponent<LuaBasePanel>()->nowLayer, 5);
    // A single awake, so the repeated call did not build or bind the panel a second time.
    EXPECT_EQ(GlobalText("panelSteps"), "awake Btn Lua/Steps;");
}

TEST_F(LuaBasePanelTest, AnErrorInAStepIsReportedWithItsLine) {
    Builtin("Lua/UpdateFails", "function update()\n  error('tick failed')\nend");
    testsupport::LogCapture log;
    ASSERT_NE(Open(4242, "UpdateFails", "Lua/UpdateFails"), nullptr);
    Step();
    EXPECT_TRUE(log.Contains("LuaBasePanel:2: tick failed"));
}

TEST_F(LuaBasePanelTest, TheScriptReadsTheDataItWasGiven) {
    Builtin("Lua/Data", "function show() local d = self.data\n"
                        "  if type(d) == 'table' then return d.name end\n  return d end");
    LuaBasePanel* panel = Open(4242, "Data", "Lua/Data");
    ASSERT_NE(panel, nullptr);
    // One case below carries just the address of this object, so it has to outlive the loop.
    const nlohmann::json message = {{"name", "Ann"}};
    const struct Case {
        EventParam data;
        plat::ScriptValue seen;
    } cases[] = {
        {EventParam(7), plat::ScriptValue(7.0)},
        {EventParam(std::string("text")), plat::ScriptValue(std::string("text"))},
        {EventParam(message), plat::ScriptValue(std::string("Ann"))},
        {EventParam(&message), plat::ScriptValue(std::string("Ann"))}, // a server message as the bus carries it
        {EventParam(plat::ObjRef(panel->gameObject())), plat::ScriptValue(plat::ObjRef(panel->gameObject()))},
        {EventParam(), plat::ScriptValue()},
    };
    for (const Case& c : cases) {
        // Every case overwrites the data of the one before. The last passes an empty value, which
        // the script must see as nil and not as the previous object.
        panel->SetData(c.data);
        // show returns plain values as they are and the name field of a table, so the two JSON
        // cases both come back as "Ann". The int 7 returns as 7.0 because script numbers are
        // compared as doubles.
        plat::ScriptResult r = Lua().Call(Lua().GetOwnFunction(panel->lua.scriptEnv, "show"));
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.value, c.seen);
    }
}

TEST_F(LuaBasePanelTest, ScriptEventsReachTheScriptOnceAndEndWithThePanel) {
    // weakEvents refers to the function weakly, so it does not keep it alive. Whether the entry
    // survives a garbage collection tells whether the panel still holds the callback.
    Builtin("Lua/Events", R"(
function awake()
  self:SetData({ n = 3 })
  local first = function(obj) _G.panelSteps = _G.panelSteps .. 'got ' .. obj.name .. ' ' .. self.data.n .. ';' end
  _G.weakEvents = setmetatable({ first }, { __mode = 'v' })
  self:AddEvent(1004, first)
  self:AddEvent(1004, function() _G.panelSteps = _G.panelSteps .. 'second;' end)
end)");
    LuaBasePanel* panel = Open(4242, "Events", "Lua/Events");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->bindResult.ok) << panel->bindResult.error;
    // Given a pointer, any_cast returns null on a type mismatch instead of throwing, so the next
    // assertion can report it. The Lua table has to arrive as JSON.
    const auto* data = std::any_cast<nlohmann::json>(&panel->data);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(*data, (nlohmann::json{{"n", 3}}));

    const nlohmann::json message = {{"name", "Ann"}};
    events.CallEvent(Opcodes::RESPONSE_SUCCESS_PACKAGE, EventParam(&message));
    // "Ann" comes from the event's message and 3 from the data set in awake. "second;" is missing
    // because the event already had a callback.
    EXPECT_EQ(GlobalText("panelSteps"), "got Ann 3;");
    // While the panel is open, a full collection must not take the function away, or later events
    // would have nothing to call.
    ASSERT_TRUE(Lua().Run("collectgarbage() kept = weakEvents[1] ~= nil", "check").ok);
    EXPECT_EQ(Global("kept"), plat::ScriptValue(true));

    Close(4242);
    events.CallEvent(Opcodes::RESPONSE_SUCCESS_PACKAGE, EventParam(&message));
    EXPECT_EQ(GlobalText("panelSteps"), "got Ann 3;");
    // The panel held the script's function only while it lived.
    ASSERT_TRUE(Lua().Run("collectgarbage() kept = weakEvents[1] ~= nil", "check").ok);
    EXPECT_EQ(Global("kept"), plat::ScriptValue(false));
}

TEST_F(LuaBasePanelTest, ScriptsHandBackDataOfEveryKind) {
    Builtin("Lua/Awake", "function awake() end");
    LuaBasePanel* panel = Open(4242, "Back", "Lua/Awake");
    ASSERT_NE(panel, nullptr);
    // Puts the panel itself into its script's table, so that the snippets below can call it by
    // name.
    Lua().SetField(panel->lua.scriptEnv, "panel", plat::ScriptValue(plat::ObjRef(panel)));
    // Makes a round trip: the value goes from Lua into the panel's data, is read back through
    // panel.data, and lands in the same table as "back". A conversion that loses something in
    // either direction shows up in the comparison.
    const auto run = [&](const std::string& arg) {
        plat::ScriptResult r = Lua().Run("panel:SetData(" + arg + ") back = panel.data", "back", panel->lua.scriptEnv);
        EXPECT_TRUE(r.ok) << arg << ": " << r.error;
        return Lua().GetField(panel->lua.scriptEnv, "back");
    };
    EXPECT_EQ(run("12"), plat::ScriptValue(12.0));
    // Script numbers are stored as double. any_cast to int would throw here, even for a whole
    // number such as 12.
    EXPECT_EQ(std::any_cast<double>(panel->data), 12.0);
    EXPECT_EQ(run("'x'"), plat::ScriptValue(std::string("x")));
    EXPECT_EQ(std::any_cast<std::string>(panel->data), "x");
    EXPECT_EQ(run("true"), plat::ScriptValue(true));
    EXPECT_EQ(run("btn"), plat::ScriptValue(plat::ObjRef(panel->injections[0].value.Get())));
    EXPECT_EQ(run("nil"), plat::ScriptValue());
    // nil empties the data altogether, so the object from the previous call does not linger.
    EXPECT_FALSE(panel->data.has_value());

    testsupport::LogCapture log;
    // "bad:1:" is the chunk name passed to Run and the line in the snippet, so the errors point at
    // the calling script. 1.5 is refused although it is a number, since event ids are whole.
    const std::pair<const char*, const char*> refused[] = {
        {"panel:AddEvent('x', print)", "bad:1: AddEvent wants a whole event id"},
        {"panel:AddEvent(1.5, print)", "bad:1: AddEvent wants a whole event id"},
        {"panel:AddEvent(5)", "bad:1: AddEvent wants a function"},
        {"panel.data = 1", "bad:1: data of LuaBasePanel is read-only"},
    };
    for (const auto& [script, error] : refused) {
        const std::string got = Lua().Run(script, "bad", panel->lua.scriptEnv).error;
        EXPECT_NE(got.find(error), std::string::npos) << script << ": " << got;
    }
    // A refused AddEvent must not leave a half-made entry in the panel's list.
    EXPECT_TRUE(panel->events.empty());
}

} // namespace
