#pragma once
namespace boost::asio {
class io_context;
}

namespace sandbox {

class GameShared;

// The game server's two transports. Each adopts an accepted socket and serves it until it ends.
void StartWsGameSession(boost::asio::io_context& io, int nativeSocket, GameShared& shared);
void StartTcpGameSession(boost::asio::io_context& io, int nativeSocket, GameShared& shared);

} // namespace sandbox
