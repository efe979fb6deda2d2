#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "platform/script/ScriptMembers.h"
#include "ui/panels/BasePanel.h"
#include "ui/script/LuaScriptBinding.h"

// A panel whose behaviour is a script named by its template (luaTextUrl), opened through
// UIManager::AddLuaPanel. The script gets "self" and the template's injections in a table of its
// own, and is called at "awake" (the panel's set-up), "start", "update" and "ondestroy".
// Through "self" the script also reads `data` and calls self:SetData(obj) and
// self:AddEvent(id, function(obj) ... end).
class LuaBasePanel : public BasePanel, public plat::ScriptMembers {
public:
    PLAT_COMPONENT(LuaBasePanel)

    ~LuaBasePanel() override;

    void Fields(plat::FieldVisitor& v) override;

    // Binds the script.
    void SuperAwake() override;
    // Calls "ondestroy", then unbinds the script and stops listening on the event bus; no script
    // function of the panel runs afterwards.
    void Remove() override;

    void SetData(EventParam obj) { data = std::move(obj); }
    // Listens on the bus for id (once) and keeps the first callback given for it.
    void AddEvent(int id, const CallBackFunctionWithObject& act);
    // The bus's call for event id: runs the callback kept for it, if any.
    void CallBack(const EventParam& obj, int id);

    std::optional<plat::ScriptArg> ScriptProperty(std::string_view name) override;
    bool HasScriptMethod(std::string_view name) const override;
    plat::ScriptValue CallScriptMethod(std::string_view name, const plat::ScriptMethodArgs& args) override;

    std::string luaTextUrl;
    std::vector<Injection> injections;
    // luaEnv, scriptEnv and the script's functions.
    LuaScriptBinding lua;
    std::map<int, CallBackFunctionWithObject> events;
    EventParam data;
    // What binding the script gave (the error when it failed).
    plat::ScriptResult bindResult;

protected:
    void Start() override;
    void Update() override;

private:
    void StopListening();
};
