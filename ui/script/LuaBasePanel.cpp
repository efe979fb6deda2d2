#include "ui/script/LuaBasePanel.h"

#include "core/EventCenter.h"
#include "platform/runtime/Log.h"

LuaBasePanel::~LuaBasePanel() {
    // A replaced Remove must not leave the bus calling a freed panel.
    StopListening();
}

void LuaBasePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("luaTextUrl", luaTextUrl);
    v.Field("injections", injections);
}

void LuaBasePanel::SuperAwake() { bindResult = lua.Bind(this, luaTextUrl, injections, /*row=*/false); }

void LuaBasePanel::Start() { lua.Call(lua.luaStart); }

void LuaBasePanel::Update() { lua.Call(lua.luaUpdate); }

void LuaBasePanel::Remove() {
    // The function is taken out first, so that "ondestroy" reaching Remove again ends there.
    plat::ScriptRef onDestroy = std::move(lua.luaOnDestroy);
    lua.Call(onDestroy);
    lua.Unbind();
    injections.clear();
    StopListening();
}

void LuaBasePanel::AddEvent(int id, const CallBackFunctionWithObject& act) {
    if (EventCenter::instance) EventCenter::instance->AddListenerWithId(id, CallBackFunction(this, &LuaBasePanel::CallBack));
    else plat::Log::Error("LuaBasePanel: no event bus to listen on for event " + std::to_string(id));
    events.emplace(id, act); // the first callback of an id stays
}

void LuaBasePanel::CallBack(const EventParam& obj, int id) {
    auto it = events.find(id);
    if (it == events.end()) return;
    // Held by value: the callback may add or remove events of this panel.
    CallBackFunctionWithObject act = it->second;
    act(obj);
}

void LuaBasePanel::StopListening() {
    if (EventCenter::instance)
        for (const auto& [id, act] : events)
            EventCenter::instance->RemoveListenerWithId(id, CallBackFunction(this, &LuaBasePanel::CallBack));
    events.clear();
}
