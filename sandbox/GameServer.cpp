/*
 * Ties a listener to the session type for the chosen transport: each socket the listener hands
 * over starts a WebSocket or TCP session. io and shared are held by reference and must outlive the
 * server.
 */
#include "sandbox/GameServer.h"

#include "sandbox/Listener.h"

namespace sandbox {

struct GameServer::Impl {
    Impl(boost::asio::io_context& io, GameShared& shared, Transport transport)
        : listener(io, transport == Transport::WebSocket ? "game ws" : "game tcp", [&io, &shared, transport](int fd) {
              if (transport == Transport::WebSocket) StartWsGameSession(io, fd, shared);
              else StartTcpGameSession(io, fd, shared);
          }) {}

    Listener listener;
};

GameServer::GameServer(boost::asio::io_context& io, GameShared& shared, Transport transport)
    : impl_(std::make_unique<Impl>(io, shared, transport)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
GameServer::~GameServer() = default;

std::uint16_t GameServer::Listen(std::uint16_t port, std::string* error) { return impl_->listener.Listen(port, error); }

} // namespace sandbox
