#pragma once
#include "support/LoopbackServer.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

// A WebSocket peer on 127.0.0.1: echoes every frame, except two commands:
//   "drop"  closes the TCP connection without a closing handshake
//   "close" starts the closing handshake with kCloseCode and kCloseReason
class TestWsServer {
public:
    static constexpr int kCloseCode = 4001;
    static constexpr const char* kCloseReason = "server says bye";

    TestWsServer();
    std::uint16_t Port() const { return server_.Port(); }
    std::string Url(const std::string& path = "/") const;
    // Every text frame the server has read, over all connections, in the order read.
    std::vector<std::string> Received() const;

private:
    struct Log {
        std::mutex mutex;
        std::vector<std::string> frames;
    };
    static void Serve(int fd, Log& log);
    std::shared_ptr<Log> log_ = std::make_shared<Log>();
    LoopbackServer server_;
};

} // namespace testsupport
