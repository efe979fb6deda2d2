/*
 * Runs the row base's step first and then the script function kept in `lua`; Update has no base
 * step to run. OnCreated binds the script, so the later steps find functions to call.
 */
#include "ui/script/LuaEndlessScrollBar.h"

void LuaEndlessScrollBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("luaTextUrl", luaTextUrl);
    v.Field("injections", injections);
}

void LuaEndlessScrollBar::OnCreated() {
    EndlessScrollerBar::OnCreated();
    bindResult = lua.Bind(this, luaTextUrl, injections, /*row=*/true);
}

void LuaEndlessScrollBar::Start() {
    EndlessScrollerBar::Start();
    lua.Call(lua.luaStart);
}

void LuaEndlessScrollBar::Update() { lua.Call(lua.luaUpdate); }

void LuaEndlessScrollBar::OnDestroyed() {
    EndlessScrollerBar::OnDestroyed();
    // Unbind comes after the call, so the script's table is still held while "ondestroy" runs.
    plat::ScriptRef onDestroy = std::move(lua.luaOnDestroy);
    lua.Call(onDestroy);
    lua.Unbind();
}

void LuaEndlessScrollBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // Without a "create" function the record is not converted, so data of an unsupported type is
    // not logged either.
    if (!lua.luaCreate) return;
    lua.Call(lua.luaCreate, LuaScriptBinding::DataArg(data, "create of " + luaTextUrl));
}

void LuaEndlessScrollBar::BtnClick(plat::GameObject* goObj) {
    EndlessScrollerBar::BtnClick(goObj);
    lua.Call(lua.luaBtnClick, plat::ScriptArg(static_cast<const plat::Object*>(goObj)));
}
