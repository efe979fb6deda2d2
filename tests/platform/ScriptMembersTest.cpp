#include <gtest/gtest.h>

#include "platform/runtime/GameObject.h"
#include "platform/script/ScriptEnv.h"
#include "platform/script/ScriptMembers.h"
#include "support/LogCapture.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

using namespace plat;

namespace {

// A declared field, two computed values and a few methods.
class Counter : public Component, public ScriptMembers {
public:
    PLAT_COMPONENT(Counter)
    int count = 3;
    nlohmann::json info = {{"name", "Ann"}, {"tags", {"a", "b"}}};
    ScriptRef kept;
    nlohmann::json lastTable;
    void Fields(FieldVisitor& v) override {
        Component::Fields(v);
        v.Field("count", count);
    }
    std::optional<ScriptArg> ScriptProperty(std::string_view name) override {
        if (name == "total") return ScriptArg(count * 2);
        if (name == "info") return ScriptArg(info);
        return std::nullopt;
    }
    bool HasScriptMethod(std::string_view name) const override {
        return name == "Add" || name == "Keep" || name == "Fail" || name == "count";
    }
    ScriptValue CallScriptMethod(std::string_view name, const ScriptMethodArgs& args) override {
        if (name == "Add") {
            if (args.IsTable(0)) {
                lastTable = args.Json(0);
                count += int(lastTable.size());
            } else {
                count += int(std::get<double>(args.Value(0)));
            }
            return double(count);
        }
        if (name == "Keep") {
            kept = args.Function(0);
            if (!kept) throw std::runtime_error("Keep wants a function");
            return {};
        }
        throw std::runtime_error("broken on purpose");
    }
};

class ScriptMembersTest : public ::testing::Test {
protected:
    ScriptEnv env;
    ScriptRef globals = env.Globals();
    std::unique_ptr<GameObject> root = GameObject::NewInert("Root");
    Counter* counter = root->AddComponent<Counter>();

    ScriptMembersTest() { env.SetField(globals, "c", ObjRef(counter)); }
};

} // namespace

TEST_F(ScriptMembersTest, ValuesAndMethodsComeAfterTheDeclaredFields) {
    ASSERT_TRUE(env.Run(R"(
        seen = table.concat({ c.count, c.total, c.info.name, #c.info.tags, c:Add(2), c.total, c:Add({ 7, 8 }),
                              tostring(c.nothing) }, ",")
        c:Keep(function(x) return x * 10 end))",
                        "members"));
    // "count" is both a field and a method name: the field wins.
    EXPECT_EQ(env.GetField(globals, "seen"), ScriptValue(std::string("3,6,Ann,2,5,10,7,nil")));
    EXPECT_EQ(counter->lastTable, nlohmann::json::array({7, 8}));
    // The function outlives the script's call and is called later.
    ASSERT_TRUE(counter->kept);
    EXPECT_EQ(env.Call(counter->kept, 4).value, ScriptValue(40.0));
}

TEST_F(ScriptMembersTest, MisuseIsAScriptErrorAtTheCallersLine) {
    struct Case {
        const char* script;
        const char* expected;
    } refused[] = {
        {"c.Add(2)", "Add wants the object as its first argument (call it with ':')"},
        {"c:Fail()", "broken on purpose"},
        {"c:Keep(5)", "Keep wants a function"},
        {"c.total = 1", "total of Counter is read-only"},
        {"c.Add = 1", "Add of Counter is read-only"},
        {"c.other = 1", "no field other on Counter"},
    };
    for (const auto& c : refused) {
        testsupport::LogCapture log;
        ScriptResult r = env.Run(std::string("\n") + c.script, "members");
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_NE(r.error.find(std::string("members:2: ") + c.expected), std::string::npos)
            << c.script << ": " << r.error;
    }
    EXPECT_EQ(counter->count, 3);

    // A method read while the object lived fails once it is gone, without reaching it.
    ASSERT_TRUE(env.Run("add = c.Add", "members"));
    root.reset();
    testsupport::LogCapture log;
    ScriptResult gone = env.Run("add(c, 1)", "members");
    EXPECT_FALSE(gone.ok);
    EXPECT_NE(gone.error.find("calling Add through a handle to a destroyed object"), std::string::npos) << gone.error;
}
