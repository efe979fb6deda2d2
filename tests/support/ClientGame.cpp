#include "support/ClientGame.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/MobileMessageTool.h"
#include "core/localStorage.h"
#include "platform/runtime/GameObject.h"
#include "support/HookReset.h"

namespace testsupport {

ClientGame::ClientGame(Net net)
    : folders_(std::filesystem::path(CLIENT_SOURCE_DIR) / "res", dataDir()),
      session_(net == Net::Fake ? std::make_unique<FakeSession>() : nullptr) {
    ResetHooks();
    localStorage::Install(&folders_);
    MobileMessageTool::SetBridge(&native());
    if (net == Net::None) return;
    runtime().RegisterScene("StartScene", [this](plat::Runtime& rt) {
        game_ = rt.Create("GameMain")->AddComponent<GameMain>();
    });
    runtime().RegisterScene("RestartScene", [](plat::Runtime& rt) { rt.Create("RestartRoot"); });
    runtime().LoadScene("StartScene");
    Frame(); // the root object's first-frame step (its bus listener) has run
}

ClientGame::~ClientGame() {
    // The client's own order: the whole world goes, in the runtime's order, while the fakes it
    // talks to and the services installed for it still exist, so the destroy steps that save
    // find the store here as they do in the client. What the test itself listened for goes
    // first: its listeners capture the test's members and locals, which are gone by now, and so
    // do the slots it set.
    ResetHooks();
    if (game_ && game_->evt) {
        game_->evt->dicArray.Clear();
        game_->evt->dicArrayWithId.Clear();
    }
    runtime().DestroyAll();
    game_ = nullptr;
    MobileMessageTool::SetBridge(nullptr);
    localStorage::Install(nullptr);
}

void ClientGame::Connect(int port) {
    game_->dataPool->logicIp = kServerIp;
    game_->dataPool->logicPort = port;
    game_->LinkServer();
}

} // namespace testsupport
