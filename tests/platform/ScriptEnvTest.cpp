#include <gtest/gtest.h>

#include "platform/crypto/Crypto.h"
#include "platform/script/ScriptEnv.h"
#include "support/LogCapture.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

using namespace plat;

namespace {

class ScriptEnvTest : public ::testing::Test {
protected:
    ScriptEnv env;
    ScriptRef globals = env.Globals();

    ScriptValue Global(const char* name) { return env.GetField(globals, name); }
};

} // namespace

TEST_F(ScriptEnvTest, PanelTablesKeepTheirOwnVariablesAndReadTheGlobals) {
    ASSERT_TRUE(env.Run("shared = 'from globals'", "chunk"));
    ScriptRef a = env.NewPanelTable(), b = env.NewPanelTable();
    const char* script = "count = (count or 0) + 1\nseen = shared\nfunction awake() return count end";
    ASSERT_TRUE(env.Run(script, "LuaBasePanel", a));
    ASSERT_TRUE(env.Run(script, "LuaBasePanel", a));
    ASSERT_TRUE(env.Run(script, "LuaBasePanel", b));

    EXPECT_EQ(env.GetField(a, "count"), ScriptValue(2.0));
    EXPECT_EQ(env.GetField(b, "count"), ScriptValue(1.0));
    EXPECT_EQ(env.GetField(b, "seen"), ScriptValue(std::string("from globals")));
    EXPECT_EQ(env.GetField(a, "shared"), ScriptValue(std::string("from globals"))); // reads fall through
    EXPECT_EQ(Global("count"), ScriptValue());
    EXPECT_FALSE(env.GetFunction(globals, "awake"));
    EXPECT_EQ(env.Call(env.GetFunction(a, "awake")).value, ScriptValue(2.0));
}

TEST_F(ScriptEnvTest, FieldsCarryNumbersTextsAndFlags) {
    ScriptRef t = env.NewTable();
    env.SetField(t, "id", 7.0);
    env.SetField(t, "ratio", 0.5);
    env.SetField(t, "name", std::string("Hero"));
    env.SetField(t, "on", true);
    env.SetField(globals, "t", t);
    ASSERT_TRUE(env.Run("out = 'id' .. t.id .. '/' .. t.ratio .. '/' .. t.name .. '/' .. tostring(t.on)", "chunk"));
    EXPECT_EQ(Global("out"), ScriptValue(std::string("id7/0.5/Hero/true")));
    EXPECT_EQ(env.GetField(t, "on"), ScriptValue(true));
    EXPECT_EQ(env.GetField(t, "missing"), ScriptValue());

    ScriptRef meta = env.NewTable();
    env.SetField(meta, "__index", globals);
    ScriptRef own = env.NewTable();
    env.SetMetaTable(own, meta);
    EXPECT_EQ(env.GetField(own, "out"), Global("out"));
}

TEST_F(ScriptEnvTest, ErrorsCarryChunkNameAndLineAndAreLogged) {
    ASSERT_TRUE(env.Run("function fails()\n  local x = nil\n  return x.y\nend", "LuaBasePanel"));
    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    } cases[] = {
        {"runtime error", "local a = 1\n\nerror('boom')", "chunk:3: boom"},
        {"syntax error", "x = 1\nif then", "chunk:2:"},
        {"error object", "error({})", "table value"},
        // Binary chunks are never run: the VM does not check them.
        {"precompiled", std::string("\x1bLua", 4), "attempt to load a binary chunk"},
    };
    for (const auto& c : cases) {
        testsupport::LogCapture log;
        ScriptResult r = env.Run(c.text, "chunk");
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << c.what << ": " << r.error;
        EXPECT_TRUE(log.Contains(c.expected)) << c.what;
    }
    ScriptResult r = env.Call(env.GetFunction(globals, "fails"));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("LuaBasePanel:3:"), std::string::npos) << r.error;
}

TEST_F(ScriptEnvTest, CallsWithNoneOneOrManyArguments) {
    ASSERT_TRUE(env.Run("calls = 0\nfunction start() calls = calls + 1 end\n"
                        "function create(d) return type(d) .. ':' .. tostring(d) end\n"
                        "function sum(t) local s = 0 for _, v in ipairs(t.list) do s = s + v end return {total = s, tag = t.tag} end",
                        "chunk"));
    EXPECT_TRUE(env.Call(env.GetFunction(globals, "start")));
    EXPECT_EQ(Global("calls"), ScriptValue(1.0));
    ScriptRef create = env.GetFunction(globals, "create");
    EXPECT_EQ(env.Call(create, 3).value, ScriptValue(std::string("number:3")));
    EXPECT_EQ(env.Call(create, "row").value, ScriptValue(std::string("string:row")));
    EXPECT_EQ(env.Call(create, false).value, ScriptValue(std::string("boolean:false")));

    const nlohmann::json data = {{"list", {1, 2, 3.5}}, {"tag", "x"}};
    nlohmann::json out;
    const ScriptArg args[] = {ScriptArg(data)};
    ASSERT_TRUE(env.CallWith(env.GetFunction(globals, "sum"), args, &out));
    EXPECT_EQ(out, (nlohmann::json{{"total", 6.5}, {"tag", "x"}}));

    testsupport::LogCapture log;
    EXPECT_FALSE(env.Call(env.GetFunction(globals, "calls")));
    EXPECT_FALSE(env.Call(ScriptRef()));
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(ScriptEnvTest, NativeFunctionsAnswerAndRaiseScriptErrors) {
    env.SetFunction(globals, "twice", [](std::span<const ScriptValue> args) -> ScriptValue {
        const double* d = args.empty() ? nullptr : std::get_if<double>(&args[0]);
        if (!d) throw std::runtime_error("twice wants a number");
        return *d * 2;
    });
    ASSERT_TRUE(env.Run("r = twice(21)", "chunk"));
    EXPECT_EQ(Global("r"), ScriptValue(42.0));
    ScriptResult bad = env.Run("\nr = twice('x')", "chunk");
    EXPECT_FALSE(bad.ok);
    EXPECT_NE(bad.error.find("chunk:2: twice wants a number"), std::string::npos) << bad.error;
}

TEST_F(ScriptEnvTest, TicksOnceASecondOfRealTime) {
    ASSERT_TRUE(env.Run("ticks = {}\nfunction tick(now) ticks[#ticks + 1] = now end", "chunk"));
    for (double now : {0.0, 0.5, 0.99, 1.0, 1.9, 2.0, 5.5, 6.0, 6.5}) env.Tick(now);
    ASSERT_TRUE(env.Run("out = table.concat(ticks, ',')", "chunk"));
    // A long pause (2.0 -> 5.5) gives one tick, and the next comes a second after it.
    EXPECT_EQ(Global("out"), ScriptValue(std::string("1,2,5.5,6.5")));
}

TEST_F(ScriptEnvTest, EndlessLoopsAreStoppedAndTheEnvStaysUsable) {
    env.SetInstructionLimit(1'000'000);
    for (const char* loop : {"while true do end", "while true do pcall(function() while true do end end) end"}) {
        testsupport::LogCapture log;
        ScriptResult r = env.Run(loop, "chunk");
        EXPECT_FALSE(r.ok) << loop;
        EXPECT_NE(r.error.find("instruction limit"), std::string::npos) << r.error;
        EXPECT_EQ(log.Errors().size(), 1u);
    }
    EXPECT_TRUE(env.Run("local s = 0 for i = 1, 1000 do s = s + i end ok = s", "chunk"));
    EXPECT_EQ(Global("ok"), ScriptValue(500500.0));
}

TEST_F(ScriptEnvTest, DownloadedScriptsRunOnlyWithThePublishersSignature) {
    auto publisher = Crypto::Ed25519GenerateKey();
    auto stranger = Crypto::Ed25519GenerateKey();
    ASSERT_TRUE(publisher && stranger);
    const std::string script = "patched = true";
    const std::string good = *Crypto::Ed25519Sign(publisher->privateKey, script);
    const std::string foreign = *Crypto::Ed25519Sign(stranger->privateKey, script);
    std::string flipped = good;
    flipped[0] ^= 1;

    struct Case {
        const char* what;
        std::string signature, key, text;
    } refused[] = {
        {"unsigned", "", publisher->publicKey, script},
        {"signed by another key", foreign, publisher->publicKey, script},
        {"flipped signature", flipped, publisher->publicKey, script},
        {"changed text", good, publisher->publicKey, script + " "},
        {"no key set", good, "", script},
    };
    for (const auto& c : refused) {
        testsupport::LogCapture log;
        EXPECT_FALSE(env.RunSignedScript(c.text, c.signature, c.key, "fix")) << c.what;
        EXPECT_TRUE(log.Contains("script refused")) << c.what;
        EXPECT_EQ(Global("patched"), ScriptValue()) << c.what;
    }
    EXPECT_TRUE(env.RunSignedScript(script, good, publisher->publicKey, "fix"));
    EXPECT_EQ(Global("patched"), ScriptValue(true));
}
