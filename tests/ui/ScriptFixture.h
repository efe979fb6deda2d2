#pragma once
#include <filesystem>
#include <string>

#include "UiFixture.h"
#include "platform/crypto/Crypto.h"
#include "platform/device/Folders.h"
#include "platform/script/ScriptEnv.h"

// A UI scene whose resource manager reads a shipped folder of its own (built-in resources and
// bundles), with a publisher key made for the test.
class ScriptUiTest : public UiTest {
protected:
    ScriptUiTest();
    ~ScriptUiTest() override;

    // A built-in text resource at a resource path.
    void Builtin(const std::string& path, const std::string& text);
    // A shipped bundle holding one text asset; signed by the publisher unless `sign` is false.
    void Bundle(const std::string& bundlePath, const std::string& asset, const std::string& text, bool sign = true);
    std::filesystem::path Shipped() const { return shipped.path(); }

    plat::ScriptEnv& Lua();
    plat::ScriptValue Global(const char* name);
    std::string GlobalText(const char* name);

    testsupport::TempDir shipped;
    plat::Folders folders;
    plat::Crypto::Ed25519KeyPair key;
};
