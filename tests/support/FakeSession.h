#pragma once
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "core/GameSocket.h"

namespace testsupport {

// The game server in process, no socket: while it lives every session socket the client makes
// is one of its fakes. It records every text frame the client sends, and the test decides when
// a socket opens, fails or is closed by the server, and what the server says. A close started
// by the client is answered with the closed callback on the next main-queue drain, as the real
// client does.
class FakeSession {
public:
    FakeSession();
    ~FakeSession();
    FakeSession(const FakeSession&) = delete;
    FakeSession& operator=(const FakeSession&) = delete;

    // Sockets made so far, and the address the last one was opened with.
    int SocketCount() const;
    std::string LastAddress() const;
    // The last socket's state: opened by the client, open callback delivered, ended.
    bool Opening() const;
    bool IsOpen() const;
    bool ClientClosed() const; // the client called Close on the last socket

    // Callbacks of the last socket, delivered now (tests call them between frames).
    void AcceptOpen();
    void ServerClose(int code = 1000, const std::string& message = "closed by server");
    void Fail(const std::string& reason = "connection reset");
    // Server text for the client: goes through the socket's message callback into the queue.
    void Inject(const std::string& text);

    // Every text frame the client sent, in order, over all sockets.
    const std::vector<std::string>& Requests() const;
    // The same, parsed (a frame that is not JSON is a test failure).
    std::vector<nlohmann::json> RequestJson() const;
    // pktId of each request, in order.
    std::vector<int> PktIds() const;
    void ClearRequests();

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace testsupport
