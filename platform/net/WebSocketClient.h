#pragma once
#include <functional>
#include <memory>
#include <string>

namespace plat {

// A plain ws:// client, one connection per object. Open, closed and error are delivered on the
// main thread during MainQueue::Drain, because the game's handlers raise events and touch panels;
// messages are handed over on the network thread, where the game appends them to its own locked
// queue. Exactly one of closed or error ends every opened connection, also one the client closed
// itself. Destroying the object drops every callback not yet run, so nothing runs on a dead owner.
class WebSocketClient {
public:
    using OpenFn = std::function<void()>;
    using MessageFn = std::function<void(std::string text)>;
    using ClosedFn = std::function<void(int code, const std::string& reason)>;
    using ErrorFn = std::function<void(const std::string& reason)>;

    WebSocketClient();
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    // Callbacks are taken when Open is called; set them first.
    void OnOpen(OpenFn fn);
    void OnMessage(MessageFn fn);
    void OnClosed(ClosedFn fn);
    void OnError(ErrorFn fn);

    // Starts opening "ws://host[:port][/path]". A malformed address or an unreachable peer ends
    // in the error callback. False only for a second Open on the same object.
    bool Open(const std::string& address);
    // Queues one text frame; dropped while the connection is not open.
    void Send(std::string text);
    // Starts the closing handshake (or abandons an opening); the closed callback follows.
    void Close(int code = 1000, std::string reason = {});
    // True from the open handshake until the connection ends (seen from any thread).
    bool IsOpen() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace plat
