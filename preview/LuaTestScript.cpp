/*
 * Loads and runs the listed scripts in order through ScriptCallTool, from both Start and
 * OnEnabled.
 */
#include "preview/LuaTestScript.h"

#include "platform/runtime/Log.h"
#include "ui/script/ScriptCallTool.h"

void LuaTestScript::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("scripts", scripts);
}

void LuaTestScript::Start() { RunScripts(); }

void LuaTestScript::OnEnabled() { RunScripts(); }

void LuaTestScript::RunScripts() {
    for (const std::string& path : scripts) {
        // Missing, or refused for want of the publisher's signature (the loader says which).
        std::optional<std::string> text = ScriptCallTool::GetScriptText(path);
        if (!text) {
            plat::Log::Error("LuaTestScript: script not run: " + path);
            // A script that cannot be loaded or fails is logged by its path, and the rest of the
            // list still runs.
            continue;
        }
        if (!ScriptCallTool::DoLuaScript(*text)) plat::Log::Error("LuaTestScript: script failed: " + path);
    }
}
