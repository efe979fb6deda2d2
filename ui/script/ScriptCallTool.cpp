/*
 * Connects scripts with the resource and panel code. The first getLuaEnv call registers two global
 * tables; a script's call then enters a lambda that unpacks the arguments, calls the C++ function
 * and throws when the call cannot be served. Text is loaded in two ways: GetText returns it as
 * plain data, while GetScriptText, which the script binding uses, checks a signature on text from
 * a bundle before handing it over to be run.
 */
#include "ui/script/ScriptCallTool.h"

#include <cmath>
#include <stdexcept>

#include "platform/bundle/AssetBundle.h"
#include "platform/bundle/BuiltinResources.h"
#include "platform/bundle/BundleLocator.h"
#include "platform/crypto/Crypto.h"
#include "platform/runtime/Log.h"
#include "platform/script/ScriptArgs.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/BundleResManager.h"
#include "startup/ResourceManager.h"
#include "ui/panels/UIManager.h"

namespace {

using Args = plat::ScriptArgs;
using plat::IntArg;
using plat::TextArg;
bool Given(Args args, size_t i) { return plat::ArgGiven(args, i); }

// A script handing something else than the widget gets an error at its own line.
template <class W>
W* WidgetArg(Args args, const char* fn) {
    // A missing argument, a value that is no object handle, a handle whose Get gives null and an
    // object of another class all leave w null and share the one error.
    const auto* ref = args.empty() ? nullptr : std::get_if<plat::ObjRef>(&args[0]);
    W* w = ref ? dynamic_cast<W*>(ref->Get()) : nullptr;
    if (!w) throw std::runtime_error(std::string(fn) + ": the first argument is no live " + W::kTypeName);
    return w;
}

bool GivesAtlas(const std::string& abName) { return !abName.empty() && abName != "null"; }

} // namespace

plat::ScriptEnv& ScriptCallTool::getLuaEnv() {
    plat::ScriptEnv& env = plat::ScriptEnv::Shared();
    // The initialiser of a local static runs once, on the first call, and the comma expression
    // only gives it a value. BindScripts must work on the env it is passed: calling getLuaEnv from
    // there would re-enter this initialisation, which is undefined.
    static const bool bound = (BindScripts(env), true);
    (void)bound;
    return env;
}

void ScriptCallTool::BindScripts(plat::ScriptEnv& env) {
    plat::ScriptRef table = env.NewTable();
    env.SetFunction(table, "DoLuaScript", [](Args args) -> plat::ScriptValue {
        const auto* text = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
        if (!text) throw std::runtime_error("DoLuaScript: the script is no text");
        plat::ScriptResult r = DoLuaScript(*text);
        if (!r) throw std::runtime_error(r.error);
        return {};
    });
    env.SetFunction(table, "GetText", [](Args args) -> plat::ScriptValue {
        std::optional<std::string> text = GetText(TextArg(args, 0), TextArg(args, 1));
        // A missing text reaches the script as nil, so it can be told apart from an asset that
        // holds an empty text.
        return text ? plat::ScriptValue(*text) : plat::ScriptValue();
    });
    env.SetFunction(table, "ChangeSprite", [](Args args) -> plat::ScriptValue {
        ChangeSprite(WidgetArg<plat::UISprite>(args, "ChangeSprite"), TextArg(args, 1), TextArg(args, 2),
                     TextArg(args, 3));
        return {};
    });
    env.SetFunction(table, "ChangeTexture", [](Args args) -> plat::ScriptValue {
        ChangeTexture(WidgetArg<plat::UITexture>(args, "ChangeTexture"), TextArg(args, 1), TextArg(args, 2),
                      IntArg(args, 3, "ChangeTexture: wid"), IntArg(args, 4, "ChangeTexture: height"));
        return {};
    });
    env.SetField(env.Globals(), "ScriptCallTool", table);

    // How a script opens a script panel: UIManager.AddLuaPanel(panelId, path [, layer]) gives the
    // panel's object, or nil when its template cannot be loaded.
    plat::ScriptRef manager = env.NewTable();
    env.SetFunction(manager, "AddLuaPanel", [](Args args) -> plat::ScriptValue {
        // Read at each call and not when the table is built, because the environment outlives a
        // scene and may be set up before a manager exists.
        UIManager* ui = UIManager::instance;
        if (!ui) throw std::runtime_error("AddLuaPanel: no panel manager in this scene");
        // The id has no default and is refused when missing, whereas a call with two arguments
        // opens the panel on kDefaultLayer.
        if (!Given(args, 0)) throw std::runtime_error("AddLuaPanel: no panel id");
        const int layer = IntArg(args, 2, "AddLuaPanel: layer", UIManager::kDefaultLayer);
        plat::GameObject* go = ui->AddLuaPanel(IntArg(args, 0, "AddLuaPanel: panelId"), TextArg(args, 1), layer);
        return go ? plat::ScriptValue(plat::ObjRef(go)) : plat::ScriptValue();
    });
    env.SetField(env.Globals(), "UIManager", manager);
}

plat::ScriptResult ScriptCallTool::DoLuaScript(std::string_view str) { return getLuaEnv().Run(str, kChunkName); }

std::optional<std::string> ScriptCallTool::GetText(const std::string& abName, const std::string& /*resName*/) {
    return ResourceManager::LoadText(abName);
}

std::optional<std::string> ScriptCallTool::GetScriptText(const std::string& abName) {
    // The same order as the resource manager's: the path's bundle wins over the built-in copy.
    plat::AssetBundle* bundle = BundleResManager::LoadAssetBundle(plat::BundleLocator::BundleNameFor(abName));
    // A bundle that lists no assets counts as no bundle and leads on to the built-in copy. Once it
    // lists some, the bundle decides: a missing or refused script ends this call with none,
    // without trying the built-in copy.
    if (bundle && !bundle->GetAllAssetNames().empty()) {
        std::optional<ResourceManager::SignedScript> script = ResourceManager::LoadSignedScript(abName);
        if (!script) return std::nullopt;
        // The check covers exactly the string returned below, so nothing may alter the text
        // between the two.
        if (!plat::Crypto::Ed25519Verify(ResourceManager::PublisherKey(), script->text, script->signature)) {
            plat::Log::Error("script refused, its signature does not check: " + abName);
            return std::nullopt;
        }
        return script->text;
    }
    auto builtin = plat::BuiltinResources(BundleResManager::BuiltinFolder()).Load(abName);
    // A built-in asset of another kind counts as no script.
    if (builtin && builtin->kind == plat::AssetKind::Text) return builtin->data;
    return std::nullopt;
}

void ScriptCallTool::ChangeSprite(plat::UISprite* sp, const std::string& abName, const std::string& /*atlasName*/,
                                  const std::string& spName) {
    if (!sp) {
        plat::Log::Error("ChangeSprite: no sprite for " + spName);
        return;
    }
    if (GivesAtlas(abName)) {
        AssetPtr asset = ResourceManager::StartLoadResource(abName);
        sp->SetAtlas(asset && asset->kind == plat::AssetKind::Atlas ? asset->name : std::string());
    }
    // Also set when the atlas was left alone, so passing "null" as abName switches the picture
    // within the current atlas.
    sp->SetSpriteName(spName);
}

void ScriptCallTool::ChangeTexture(plat::UITexture* sp, const std::string& abName, const std::string& /*picName*/,
                                   int wid, int height) {
    if (!sp) {
        plat::Log::Error("ChangeTexture: no texture widget for " + abName);
        return;
    }
    AssetPtr asset = ResourceManager::StartLoadResource(abName);
    sp->SetTexture(asset && asset->kind == plat::AssetKind::Texture ? asset->name : std::string());
    // With wid 0 the height is ignored as well: (0, 64) keeps the widget's size, while (128, 0)
    // sets the height to 0.
    if (wid != 0) {
        sp->SetWidth(wid);
        sp->SetHeight(height);
    }
}
