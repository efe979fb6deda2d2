#include "preview/LuaTestScript.h"

#include "core/AssetSource.h"
#include "platform/bundle/Asset.h"
#include "platform/script/ScriptEnv.h"
#include "startup/ResourceManager.h"

void LuaTestScript::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("scripts", scripts);
}

void LuaTestScript::Start() { RunScripts(); }

void LuaTestScript::OnEnabled() { RunScripts(); }

void LuaTestScript::RunScripts() {
    for (const std::string& path : scripts) {
        AssetSource::AssetPtr builtin = AssetSource::LoadBuiltin(path);
        if (builtin && builtin->kind == plat::AssetKind::Text) {
            plat::ScriptEnv::Shared().Run(builtin->data, path);
        } else {
            // Anything else could have been downloaded: the signed road logs what it refuses.
            ResourceManager::RunBundleScript(path);
        }
    }
}
