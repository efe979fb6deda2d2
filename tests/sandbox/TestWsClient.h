#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace sandboxtest {

using namespace std::chrono_literals;

// A minimal WebSocket client for talking to the sandbox's game server, every wait bounded.
class TestWsClient {
public:
    struct Frame {
        bool ok = false;       // a text frame arrived
        std::string text;
        bool closed = false;   // the server closed with a close frame
        int closeCode = 0;
        bool error = false;    // the connection failed without a close frame
        bool timedOut = false;
    };

    TestWsClient();
    ~TestWsClient();

    bool Connect(std::uint16_t port, std::chrono::milliseconds timeout = 2s);
    bool Send(const std::string& text);
    Frame Read(std::chrono::milliseconds timeout = 2s);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace sandboxtest
