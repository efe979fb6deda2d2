/*
 * Gives one object its own script table, runs the script text in it and keeps the step functions
 * it defined. Bind gets both the environment and the text from ScriptCallTool. A step that was not
 * bound is an empty reference, which Call answers with a default result, so owners can call their
 * steps without checking them.
 */
#include "ui/script/LuaScriptBinding.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "ui/script/ScriptCallTool.h"

namespace {
std::optional<std::string> ScriptTextOf(const std::string& luaTextUrl) {
    // First as the bundle named after the path, then the plain path (which also reaches the
    // built-in copy).
    if (auto text = ScriptCallTool::GetScriptText(luaTextUrl + ".ab")) return text;
    return ScriptCallTool::GetScriptText(luaTextUrl);
}
} // namespace

plat::ScriptResult LuaScriptBinding::Bind(const plat::Object* self, const std::string& luaTextUrl,
                                          const std::vector<Injection>& injections, bool row) {
    // Binding again drops the former functions first, so a second Bind that fails cannot leave
    // steps of the earlier script callable.
    Unbind();
    luaEnv = &ScriptCallTool::getLuaEnv();
    scriptEnv = luaEnv->NewPanelTable();
    // The fields are set before the text runs, so the script's top-level code can already read
    // them. An injection named "self" would replace the object, and of two injections with one
    // name the later stays.
    luaEnv->SetField(scriptEnv, "self", plat::ScriptValue(plat::ObjRef(self)));
    for (const Injection& in : injections) luaEnv->SetField(scriptEnv, in.name, plat::ScriptValue(in.value.Untyped()));

    std::optional<std::string> text = luaTextUrl.empty() ? std::nullopt : ScriptTextOf(luaTextUrl);
    if (!text) {
        std::string why = "no script text at " + (luaTextUrl.empty() ? std::string("(no path)") : luaTextUrl);
        const auto* owner = dynamic_cast<const plat::Component*>(self);
        plat::Log::Error(std::string(owner ? owner->TypeName() : "script object") + ": " + why);
        return plat::ScriptResult{false, why, {}};
    }
    plat::ScriptResult r = luaEnv->Run(*text, kChunkName, scriptEnv);
    // The lookups come after this return, so functions defined before the failing statement are
    // not kept either.
    if (!r) return r;

    // Only what this script defined: a global function of the same name (another script's
    // "update", say) must not run as this object's step.
    plat::ScriptRef awake = luaEnv->GetOwnFunction(scriptEnv, "awake");
    luaStart = luaEnv->GetOwnFunction(scriptEnv, "start");
    luaUpdate = luaEnv->GetOwnFunction(scriptEnv, "update");
    luaOnDestroy = luaEnv->GetOwnFunction(scriptEnv, "ondestroy");
    if (row) {
        luaCreate = luaEnv->GetOwnFunction(scriptEnv, "create");
        luaBtnClick = luaEnv->GetOwnFunction(scriptEnv, "btnclick");
    }
    // The step functions are stored before "awake" runs; its failure is reported in the result and
    // does not drop them.
    return Call(awake);
}

plat::ScriptResult LuaScriptBinding::Call(const plat::ScriptRef& fn) {
    // Unbind leaves luaEnv set, so after it the released function reference is what stops a call.
    if (!fn || !luaEnv) return {};
    return luaEnv->Call(fn);
}

plat::ScriptResult LuaScriptBinding::Call(const plat::ScriptRef& fn, const plat::ScriptArg& arg) {
    if (!fn || !luaEnv) return {};
    return luaEnv->Call(fn, arg);
}

void LuaScriptBinding::Unbind() {
    luaStart.Release();
    luaUpdate.Release();
    luaOnDestroy.Release();
    luaCreate.Release();
    luaBtnClick.Release();
    scriptEnv.Release();
}

plat::ScriptArg LuaScriptBinding::DataArg(const std::any& data, const std::string& what) {
    if (!data.has_value()) return plat::ScriptArg(plat::ScriptValue());
    // any_cast matches the exact stored type and converts nothing: an unsigned value passes all
    // these tests unmatched and arrives as nil.
    if (const auto* v = std::any_cast<int>(&data)) return *v;
    if (const auto* v = std::any_cast<int64_t>(&data)) return *v;
    if (const auto* v = std::any_cast<float>(&data)) return *v;
    if (const auto* v = std::any_cast<double>(&data)) return *v;
    if (const auto* v = std::any_cast<bool>(&data)) return *v;
    if (const auto* v = std::any_cast<std::string>(&data)) return *v;
    if (const auto* v = std::any_cast<const char*>(&data)) return *v;
    if (const auto* v = std::any_cast<plat::ObjRef>(&data)) return *v;
    if (const auto* v = std::any_cast<plat::ScriptValue>(&data)) return *v;
    if (const auto* v = std::any_cast<plat::GameObject*>(&data)) return static_cast<const plat::Object*>(*v);
    if (const auto* v = std::any_cast<const plat::Object*>(&data)) return *v;
    if (const auto* v = std::any_cast<nlohmann::json>(&data)) return *v;
    // A null JSON pointer fails this test and ends in the log and nil below.
    if (const auto* v = std::any_cast<const nlohmann::json*>(&data); v && *v) return **v;
    plat::Log::Error(std::string("script data of type ") + data.type().name() + " cannot reach the script (" + what +
                     "); it gets nil");
    return plat::ScriptArg(plat::ScriptValue());
}
