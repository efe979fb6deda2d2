#pragma once
#include <memory>

#include "platform/device/Folders.h"
#include "support/FakeSession.h"
#include "support/FakeUIManager.h"
#include "support/TestGame.h"

class GameMain;

namespace testsupport {

// A TestGame with the client's root object: the start scene holds "GameMain"; the session
// talks to a FakeSession (unless the test asks for the real WebSocket client); the panel
// manager is the recording FakeUIManager; preferences and data files go to the temp folder.
class ClientGame : public TestGame {
public:
    // None: no root object and no session, for tests of the layers below the game that bring
    // their own event bus and delayed calls.
    enum class Net { Fake, Real, None };
    static constexpr const char* kServerIp = "127.0.0.1";

    explicit ClientGame(Net net = Net::Fake);
    ~ClientGame() override;

    GameMain& game() { return *game_; }
    FakeSession& session() { return *session_; } // Net::Fake only
    const FakeSession& session() const { return *session_; }
    FakeUIManager& ui() { return ui_; }
    const plat::Folders& folders() const { return folders_; }

    // Points the session at a port of 127.0.0.1 and opens it (the fake socket then waits for
    // AcceptOpen).
    void Connect(int port = 11001);

private:
    plat::Folders folders_;
    FakeUIManager ui_;
    std::unique_ptr<FakeSession> session_;
    GameMain* game_ = nullptr;
};

} // namespace testsupport
