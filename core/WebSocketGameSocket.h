/*
 * Adapts the platform WebSocket client to the GameSocket interface, one client per socket.
 */
#pragma once
#include <memory>

#include "core/GameSocket.h"

namespace plat {
class WebSocketClient;
}

// The session's socket over the platform WebSocket client.
class WebSocketGameSocket : public GameSocket {
public:
    WebSocketGameSocket();
    // Defined in the .cpp, because unique_ptr cannot delete the incomplete WebSocketClient here.
    ~WebSocketGameSocket() override;

    void Open(const std::string& address, Callbacks callbacks) override;
    void Send(const std::string& text) override;
    void Close() override;

private:
    std::unique_ptr<plat::WebSocketClient> client_;
};
