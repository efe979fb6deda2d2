#pragma once
#include <any>
#include <string>
#include <vector>

#include "ui/lists/EndlessScrollerBar.h"
#include "ui/script/LuaScriptBinding.h"

// An endless-list row whose behaviour is a script named by its template (luaTextUrl). Bound
// once when the row object is made; the list may then hand it new records through Create many
// times. The script is called after the row base's own step: "start", "create" (with the
// record's data), "btnclick" (with the pressed object), "update" and "ondestroy".
class LuaEndlessScrollBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(LuaEndlessScrollBar)

    void Fields(plat::FieldVisitor& v) override;

    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* goObj) override;

    std::string luaTextUrl;
    std::vector<Injection> injections;
    // luaEnv, scriptEnv and the script's functions.
    LuaScriptBinding lua;
    // What binding the script gave (the error when it failed).
    plat::ScriptResult bindResult;

protected:
    void OnCreated() override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override;
};
