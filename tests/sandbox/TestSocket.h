#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace sandboxtest {

using namespace std::chrono_literals;

// A plain TCP client on 127.0.0.1 whose every wait is bounded, for speaking HTTP and the
// length-prefixed game frames to the sandbox.
class TestSocket {
public:
    enum class End { Open, Eof, Error };

    TestSocket();
    ~TestSocket();

    bool Connect(std::uint16_t port, std::chrono::milliseconds timeout = 2s);
    bool Write(const std::string& bytes);
    // Reads until `count` bytes have come, the peer ends the stream, or the timeout passes.
    // Returns what came; End() tells how the stream stands.
    std::string Read(std::size_t count, std::chrono::milliseconds timeout = 2s);
    // Reads until the peer ends the stream or the timeout passes.
    std::string ReadToEnd(std::chrono::milliseconds timeout = 2s) { return Read(SIZE_MAX, timeout); }
    End Ended() const { return end_; }

    // A client frame of the TCP transport: 4 + L, L, then the text (little-endian lengths).
    static std::string ClientFrame(const std::string& text);
    static std::string Int32(std::int32_t value);
    // Reads one server frame (length, then text). False on end of stream or timeout.
    bool ReadServerFrame(std::string& text, std::chrono::milliseconds timeout = 2s);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    End end_ = End::Open;
};

// One HTTP/1.1 GET or HEAD with "Connection: close", read to the end.
std::string HttpExchange(std::uint16_t port, const std::string& method, const std::string& target,
                         const std::string& extraHeaders = {}, std::chrono::milliseconds timeout = 2s);

} // namespace sandboxtest
