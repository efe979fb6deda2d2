#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/bundle/Asset.h"
#include "platform/device/Folders.h"
#include "support/FakeUIManager.h"
#include "support/TestGame.h"

class GameMain;

namespace testsupport {

// A headless game with its own shipped folder (built-in resources and shipped bundles) and
// data folder, the root object, a recording panel manager, and the asset loader pointed at
// those folders with empty caches.
class StartupGame : public TestGame {
public:
    StartupGame();
    ~StartupGame() override;

    GameMain& game() { return *game_; }
    FakeUIManager& ui() { return ui_; }
    const plat::Folders& folders() const { return folders_; }
    const std::filesystem::path& shippedDir() const { return shipped_.path(); }
    std::filesystem::path writableBundles() const { return dataDir() / "AssetBundle"; }
    std::filesystem::path shippedBundles() const { return shippedDir() / "AssetBundle"; }

    // One frame. The clock moves only when the network had nothing to deliver for a while, so a
    // stalled request is seen stalling and a live one never is.
    void NetFrame(double idleStep = 1.0);
    // NetFrames until `done` or the frame budget runs out; returns done().
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000, double idleStep = 1.0);

private:
    TempDir shipped_;
    plat::Folders folders_;
    FakeUIManager ui_;
    GameMain* game_ = nullptr;
};

// The asset loader with empty caches over `folders` (nullptr: none).
void ResetLoader(const plat::Folders* folders);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);
// One bundle file holding the given assets in order.
void WriteBundle(const std::filesystem::path& path, const std::vector<plat::Asset>& assets);

} // namespace testsupport
