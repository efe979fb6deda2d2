#include "ui/script/LuaScriptBinding.h"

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
    Unbind();
    luaEnv = &ScriptCallTool::getLuaEnv();
    scriptEnv = luaEnv->NewPanelTable();
    luaEnv->SetField(scriptEnv, "self", plat::ScriptValue(plat::ObjRef(self)));
    for (const Injection& in : injections) luaEnv->SetField(scriptEnv, in.name, plat::ScriptValue(in.value.Untyped()));

    std::optional<std::string> text = luaTextUrl.empty() ? std::nullopt : ScriptTextOf(luaTextUrl);
    if (!text) {
        std::string why = "no script text at " + (luaTextUrl.empty() ? std::string("(no path)") : luaTextUrl);
        plat::Log::Error("LuaBasePanel: " + why);
        return plat::ScriptResult{false, why, {}};
    }
    plat::ScriptResult r = luaEnv->Run(*text, kChunkName, scriptEnv);
    if (!r) return r;

    plat::ScriptRef awake = luaEnv->GetFunction(scriptEnv, "awake");
    luaStart = luaEnv->GetFunction(scriptEnv, "start");
    luaUpdate = luaEnv->GetFunction(scriptEnv, "update");
    luaOnDestroy = luaEnv->GetFunction(scriptEnv, "ondestroy");
    if (row) {
        luaCreate = luaEnv->GetFunction(scriptEnv, "create");
        luaBtnClick = luaEnv->GetFunction(scriptEnv, "btnclick");
    }
    return Call(awake);
}

plat::ScriptResult LuaScriptBinding::Call(const plat::ScriptRef& fn) {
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
