#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace boost::asio {
class io_context;
}

namespace sandbox {

class GameShared;

// The game server on one port, speaking WebSocket text frames or the length-prefixed TCP frames.
class GameServer {
public:
    enum class Transport { WebSocket, Tcp };

    GameServer(boost::asio::io_context& io, GameShared& shared, Transport transport);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Binds 127.0.0.1:port (0: any free port). Returns the bound port, or 0 with a reason.
    std::uint16_t Listen(std::uint16_t port, std::string* error);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Adopt an accepted socket and serve it until it ends.
void StartWsGameSession(boost::asio::io_context& io, int nativeSocket, GameShared& shared);
void StartTcpGameSession(boost::asio::io_context& io, int nativeSocket, GameShared& shared);

} // namespace sandbox
