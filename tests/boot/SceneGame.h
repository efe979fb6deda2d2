#pragma once
#include <memory>
#include <string>

#include "platform/device/Folders.h"
#include "support/FakeSession.h"
#include "support/TestGame.h"

class GameMain;
class LoadingPanel;
class UIManager;
namespace plat {
class TemplateCache;
}
namespace sandbox {
class Sandbox;
}

namespace testsupport {

// The client's own scene files over a hand-driven runtime: every layer's components registered,
// the session on a FakeSession, the content server an in-process sandbox serving a folder of
// the test's own (the banned-word list lives there), and the start scene open.
class SceneGame : public TestGame {
public:
    SceneGame();
    ~SceneGame() override;

    GameMain& game();
    FakeSession& session() { return session_; }
    // The file the loading screen downloads its banned words from.
    void WriteBannedWords(const std::string& text);
    // The loading panel of the open loading scene, or nullptr.
    LoadingPanel* loading();
    UIManager* ui();
    // Frames until `done`, each waiting (a millisecond at most) for the network when the main
    // queue is empty, without moving the clock further than a frame; false when it never came.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 2000);
    // Opens the session and answers it, as after a link to the game server.
    void Connect();

private:
    TempDir content_;
    plat::Folders folders_;
    FakeSession session_;
    std::unique_ptr<sandbox::Sandbox> sandbox_;
    std::unique_ptr<plat::TemplateCache> panels_;
};

} // namespace testsupport
