#pragma once
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/script/ScriptEnv.h"

// A template object handed to a script under a name.
struct Injection {
    std::string name;
    plat::Ref<plat::GameObject> value;
    void Fields(plat::FieldVisitor& v) {
        v.Field("name", name);
        v.Field("value", value);
    }
};

// The script half of a script-driven panel or list row: the object's own table over the shared
// globals (what the script sets stays its own, what it only reads comes from the globals), and
// the functions its script defined. A function the script left out is skipped.
class LuaScriptBinding {
public:
    static constexpr std::string_view kChunkName = "LuaBasePanel";

    plat::ScriptEnv* luaEnv = nullptr;
    plat::ScriptRef scriptEnv;
    plat::ScriptRef luaStart;
    plat::ScriptRef luaUpdate;
    plat::ScriptRef luaOnDestroy;
    // Rows only.
    plat::ScriptRef luaCreate;
    plat::ScriptRef luaBtnClick;

    // Sets "self" and the injections, runs the script text of luaTextUrl in the object's table,
    // keeps its functions and calls "awake". On a missing, refused or failing script the result
    // says why (logged) and the object keeps no function.
    plat::ScriptResult Bind(const plat::Object* self, const std::string& luaTextUrl,
                            const std::vector<Injection>& injections, bool row);
    // Nothing, and success, when the script did not define the function.
    plat::ScriptResult Call(const plat::ScriptRef& fn);
    plat::ScriptResult Call(const plat::ScriptRef& fn, const plat::ScriptArg& arg);
    // Forgets every function and releases the object's table.
    void Unbind();

    // A record's data as a script argument: numbers, texts, flags, object handles and JSON values
    // reach the script; anything else arrives as nil (logged, naming `what`). The argument may
    // borrow from `data`.
    static plat::ScriptArg DataArg(const std::any& data, const std::string& what);
};
