#pragma once
#include <functional>
#include <memory>
#include <string>

// One connection to the game server as the session sees it. Open, closed and error arrive on
// the main thread during the frame; message may arrive on any thread. Every opened socket ends
// with exactly one closed or error callback, also after a Close started by the client.
class GameSocket {
public:
    struct Callbacks {
        std::function<void()> onOpen;
        std::function<void(std::string text)> onMessage;
        std::function<void(int code, const std::string& message)> onClosed;
        std::function<void(const std::string& reason)> onError;
    };
    using Factory = std::function<std::unique_ptr<GameSocket>()>;

    virtual ~GameSocket() = default;
    virtual void Open(const std::string& address, Callbacks callbacks) = 0;
    virtual void Send(const std::string& text) = 0;
    virtual void Close() = 0;

    // A new socket from the installed factory (the real WebSocket client unless a test
    // installed its own).
    static std::unique_ptr<GameSocket> Create();
    // nullptr restores the real client.
    static void SetFactory(Factory factory);
};
