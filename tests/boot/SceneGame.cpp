/*
 * Sets up and tears down a whole client for the boot tests. The constructor points the client's
 * static services at objects this fixture owns, starts the sandbox content server, registers the
 * scene files and opens StartScene. The destructor destroys the scene's objects first and then
 * unhooks those services. Since that state is static, whatever the constructor sets has to be
 * cleared again, or the next test would start with it.
 */
#include "SceneGame.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

#include "boot/loading/LoadingPanel.h"
#include "core/CoreComponents.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/MobileMessageTool.h"
#include "core/localStorage.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/MainQueue.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "sandbox/Sandbox.h"
#include "startup/BundleResManager.h"
#include "startup/StartupServices.h"
#include "startup/UrlTool.h"
#include "support/RegisterFeatures.h"
#include "support/StartupGame.h"
#include "ui/SceneFile.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "core/FeatureRegistry.h"

namespace testsupport {

namespace {
const std::filesystem::path kRes = std::filesystem::path(CLIENT_SOURCE_DIR) / "res";

void RegisterEverythingOnce() {
    // The component registry is global to the process, while a SceneGame is made for each test, so
    // registration is done for the first one and skipped afterwards.
    static bool done = false;
    if (done) return;
    done = true;
    plat::ComponentRegistry& r = plat::ComponentRegistry::Global();
    plat::RegisterPlatformComponents(r);
    RegisterCoreComponents(r);
    RegisterStartupComponents(r);
    RegisterStartupServices();
    RegisterFeatures(Join({ClientLayer::ui(), ClientLayer::account(), ClientLayer::boot(), ClientLayer::hero(), ClientLayer::battle(),
                           ClientLayer::hub()}));
}
} // namespace

SceneGame::SceneGame() : folders_(kRes, dataDir()) {
    RegisterEverythingOnce();
    localStorage::Install(&folders_);
    MobileMessageTool::SetBridge(&native());
    ResetLoader(&folders_);
    panels_ = std::make_unique<plat::TemplateCache>(plat::FolderTemplateSource(kRes));
    PanelLoader::SetCache(panels_.get());
    sandbox::SandboxConfig config;
    config.root = content_.path().string();
    sandbox_ = std::make_unique<sandbox::Sandbox>(config);
    std::string error;
    // An ASSERT macro returns from its function with a value, which a constructor cannot do, so a
    // failed start is reported and the set-up runs on.
    EXPECT_TRUE(sandbox_->Start(&error)) << error;
    // The address is known once the sandbox runs, and it must be set before the start scene opens.
    UrlTool::cdnUrl = sandbox_->ContentUrl();
    GameMain::CurLoadLevelName.clear();
    LoadingPanel::createData = nullptr;
    SceneFile::RegisterAll(runtime(), plat::FolderTemplateSource(kRes));
    runtime().LoadScene("StartScene");
    Frame();
}

SceneGame::~SceneGame() {
    // Everything goes, the surviving root object included, while the fakes it talks to exist.
    std::vector<plat::GameObject*> roots;
    // The pointers are copied out first, so that the loop below does not walk roots() while
    // Destroy works on it.
    for (const auto& root : runtime().roots()) roots.push_back(root.get());
    for (plat::GameObject* root : roots) runtime().Destroy(root);
    // Destroy marks objects and the frame removes them, so this must run before the storage,
    // loader and bridge are unhooked.
    Frame();
    LoadingPanel::createData = nullptr;
    GameMain::CurLoadLevelName.clear();
    UrlTool::cdnUrl.clear();
    sandbox_->Stop();
    ResetLoader(nullptr);
    PanelLoader::SetCache(nullptr);
    MobileMessageTool::SetBridge(nullptr);
    localStorage::Install(nullptr);
}

GameMain& SceneGame::game() { return *GameMain::instance; }

void SceneGame::WriteBannedWords(const std::string& text) {
    // The sandbox serves content_, so the list must lie in the build folder of the current
    // platform id to be found.
    WriteFile(content_.path() / UrlTool::BuildFolderOf(game().platId) / "pbz.abc", text);
}

LoadingPanel* SceneGame::loading() {
    plat::GameObject* go = runtime().FindByPath("UIRoot/Center/LoadingPanel");
    // A panel already marked for destruction counts as gone.
    return go && !go->IsDestroying() ? go->GetComponent<LoadingPanel>() : nullptr;
}

UIManager* SceneGame::ui() { return UIManager::instance; }

// The condition is tested before each frame and once more at the end, so a condition already met
// costs no frame and one met by the last frame still counts. With the default 2000 frames the
// waiting adds up to about two seconds at most.
bool SceneGame::FramesUntil(const std::function<bool()>& done, int maxFrames) {
    auto& queue = plat::MainQueue::Instance();
    for (int i = 0; i < maxFrames && !done(); ++i) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1);
        while (queue.Empty() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        Frame();
    }
    return done();
}

void SceneGame::Connect() {
    game().dataPool->logicIp = "127.0.0.1";
    game().dataPool->logicPort = 11001;
    game().LinkServer();
    // LinkServer has to come first: this answers the open it asked for, and the frame lets the
    // game take notice.
    session_.AcceptOpen();
    Frame();
}

} // namespace testsupport
