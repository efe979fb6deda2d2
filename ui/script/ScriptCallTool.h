#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/script/ScriptEnv.h"

namespace plat {
class UISprite;
class UITexture;
} // namespace plat

// The shared script environment and the few services scripts call: run a text, load a text,
// change a sprite or a texture. Scripts reach the same services through the global table
// "ScriptCallTool", defined when the environment is first asked for.
class ScriptCallTool {
public:
    ScriptCallTool() = delete;

    static constexpr std::string_view kChunkName = "chunk";

    // The one environment of the process (plat::ScriptEnv::Shared()); never reset.
    static plat::ScriptEnv& getLuaEnv();

    // Runs the text in the globals. A script error comes back to the caller as a failed result
    // (and is logged); called from a script it is raised there as a Lua error.
    static plat::ScriptResult DoLuaScript(std::string_view str);

    // The text of the text asset at a resource path (the bundle of that path, else the built-in
    // resource), or none. resName is accepted for the scripts' sake and not used.
    static std::optional<std::string> GetText(const std::string& abName, const std::string& resName = {});

    // The text GetText finds, when it may run as code: a shipped built-in text as it is; a text
    // from a bundle, which may have been downloaded, only with the publisher's signature. A
    // refused text is logged and gives none.
    static std::optional<std::string> GetScriptText(const std::string& abName);

    // Unless abName is empty or "null", the resource at abName becomes the sprite's atlas (no
    // atlas when it is none); then the sprite name is set. atlasName is not used.
    static void ChangeSprite(plat::UISprite* sp, const std::string& abName, const std::string& atlasName,
                             const std::string& spName);
    // The resource at abName becomes the widget's texture (no texture when it is none); a wid
    // other than 0 also sets the size. picName is not used.
    static void ChangeTexture(plat::UITexture* sp, const std::string& abName, const std::string& picName, int wid,
                              int height);

private:
    static void BindScripts(plat::ScriptEnv& env);
};
