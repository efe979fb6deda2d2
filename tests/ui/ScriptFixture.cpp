/*
 * Points the resource loader at a temporary shipped folder, makes a fresh signing key and
 * registers its public half in the game settings. The helpers then write files and bundles into
 * that folder and read values back from Lua. Loader and settings are shared state, so the
 * destructor undoes both.
 */
#include "ScriptFixture.h"

#include "core/GameSettings.h"
#include "support/StartupGame.h"
#include "ui/script/ScriptCallTool.h"

// The folders object is built from the path of shipped, so shipped must stay declared before it in
// the class. The loader keeps working with a pointer to folders, which is why the destructor
// resets the loader while the member still exists.
ScriptUiTest::ScriptUiTest() : folders(shipped.path(), dataDir()) {
    testsupport::ResetLoader(&folders);
    key = *plat::Crypto::Ed25519GenerateKey();
    GameSettings::Instance().Set("publisherPublicKey", "\"" + plat::Crypto::HexEncode(key.publicKey) + "\"");
}

ScriptUiTest::~ScriptUiTest() {
    GameSettings::Instance().Set("publisherPublicKey", "\"\"");
    testsupport::ResetLoader(nullptr);
}

void ScriptUiTest::Builtin(const std::string& path, const std::string& text) {
    testsupport::WriteFile(shipped.path() / (path + ".txt"), text);
}

void ScriptUiTest::Bundle(const std::string& bundlePath, const std::string& asset, const std::string& text, bool sign) {
    std::vector<plat::Asset> assets{{asset, plat::AssetKind::Text, text}};
    // The signature is made over the asset's text and stored in the same bundle under the asset
    // name plus ".sig", for instance "signed" and "signed.sig".
    if (sign) assets.push_back({asset + ".sig", plat::AssetKind::Bytes, *plat::Crypto::Ed25519Sign(key.privateKey, text)});
    testsupport::WriteBundle(shipped.path() / "AssetBundle" / bundlePath, assets);
}

plat::ScriptEnv& ScriptUiTest::Lua() { return ScriptCallTool::getLuaEnv(); }

plat::ScriptValue ScriptUiTest::Global(const char* name) { return Lua().GetField(Lua().Globals(), name); }

// A global that is nil or not a string gives a readable marker such as "<nestedError not a text>",
// so a failed check names the global.
std::string ScriptUiTest::GlobalText(const char* name) {
    const plat::ScriptValue v = Global(name);
    const auto* s = std::get_if<std::string>(&v);
    return s ? *s : std::string("<") + name + " not a text>";
}
