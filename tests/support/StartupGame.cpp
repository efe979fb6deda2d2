/*
 * Builds and tears down a headless game over temporary folders and drives its frames around
 * network delivery. The loader and the store are process-wide, so the constructor points them at
 * this game's folders and the destructor detaches them again. The free functions write and read
 * the files such tests need.
 */
#include "support/StartupGame.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/GameMain.h"
#include "core/localStorage.h"
#include "platform/bundle/BundleWriter.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/MainQueue.h"
#include "startup/BundleResManager.h"

namespace testsupport {

void ResetLoader(const plat::Folders* folders) {
    BundleResManager::UnloadAll(false);
    BundleResManager::assetBundleManifest.reset();
    BundleResManager::Init(folders);
}

StartupGame::StartupGame() : folders_(shipped_.path(), dataDir()) {
    localStorage::Install(&folders_);
    ResetLoader(&folders_);
    game_ = runtime().Create("GameMain")->AddComponent<GameMain>();
    // Set ahead of the frame below, so that frame already runs with these values.
    game_->platId = PlatDefine::Plat_NONE;
    game_->packageVersion = 1;
    Frame();
}

StartupGame::~StartupGame() {
    // The world goes before the loader and the store it uses, in the client's own order.
    runtime().DestroyAll();
    game_ = nullptr;
    ResetLoader(nullptr);
    localStorage::Install(nullptr);
}

void StartupGame::NetFrame(double idleStep) {
    auto& queue = plat::MainQueue::Instance();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(40);
    while (queue.Empty() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    // Waiting ends at the first queued item or after 40 ms. With idleStep 1.0, an item arriving
    // after 10 ms gives Frame(0.0), while 40 ms of silence gives Frame(1.0).
    Frame(queue.Empty() ? idleStep : 0.0);
}

bool StartupGame::RunUntil(const std::function<bool()>& done, int maxFrames, double idleStep) {
    // `done` is asked before each frame and once more at the end, so it should be cheap and free
    // of side effects; if it already holds, no frame runs.
    for (int i = 0; i < maxFrames && !done(); ++i) NetFrame(idleStep);
    return done();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteBundle(const std::filesystem::path& path, const std::vector<plat::Asset>& assets) {
    plat::BundleWriter writer;
    for (const auto& a : assets) writer.Add(a.name, a.kind, a.data);
    writer.WriteTo(path.string());
}

} // namespace testsupport
