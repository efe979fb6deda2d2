#include "ui/script/LuaBasePanel.h"

#include "core/EventCenter.h"
#include "platform/runtime/Log.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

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

std::optional<plat::ScriptArg> LuaBasePanel::ScriptProperty(std::string_view name) {
    if (name == "data") return LuaScriptBinding::DataArg(data, "LuaBasePanel data");
    return std::nullopt;
}

bool LuaBasePanel::HasScriptMethod(std::string_view name) const { return name == "SetData" || name == "AddEvent"; }

namespace {
// What a script hands to SetData, kept as the C++ side reads data elsewhere: tables as JSON.
EventParam DataFromScript(const plat::ScriptMethodArgs& args) {
    if (args.IsTable(0)) return args.Json(0);
    return std::visit(
        [](const auto& v) -> EventParam {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) return {};
            else return v;
        },
        args.Value(0));
}
} // namespace

plat::ScriptValue LuaBasePanel::CallScriptMethod(std::string_view name, const plat::ScriptMethodArgs& args) {
    if (name == "SetData") {
        SetData(DataFromScript(args));
        return {};
    }
    // AddEvent
    const plat::ScriptValue idArg = args.Value(0);
    const auto* id = std::get_if<double>(&idArg);
    if (!id || *id != std::floor(*id) || std::fabs(*id) > 2e9)
        throw std::runtime_error("AddEvent wants a whole event id");
    auto fn = std::make_shared<plat::ScriptRef>(args.Function(1));
    if (!*fn) throw std::runtime_error("AddEvent wants a function");
    if (!lua.luaEnv) throw std::runtime_error("AddEvent on a panel without its script");
    // The function lives as long as the recorded callback: Remove empties events and so releases it.
    plat::ScriptEnv* env = lua.luaEnv;
    const int eventId = int(*id);
    auto call = [env, fn, eventId](const EventParam& obj) {
        if (*fn) env->Call(*fn, LuaScriptBinding::DataArg(obj, "event " + std::to_string(eventId)));
    };
    AddEvent(eventId, CallBackFunctionWithObject::Keyed(fn.get(), uintptr_t(eventId), call));
    return {};
}
