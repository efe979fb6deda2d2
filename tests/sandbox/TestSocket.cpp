/*
 * Gives blocking calls with a time limit on top of asynchronous Asio operations. Each call starts
 * one operation whose handler stores its result in a local, then Await runs the io_context until
 * that result is there or time is up. Read keeps surplus bytes in pending for the next call, and
 * the frame and HTTP helpers are built on these calls.
 */
#include "TestSocket.h"

#include <boost/asio.hpp>
#include <optional>

namespace sandboxtest {

namespace net = boost::asio;
using tcp = net::ip::tcp;
using boost::system::error_code;

struct TestSocket::Impl {
    net::io_context io;
    tcp::socket socket{io};
    std::string pending; // bytes read past what a caller asked for

    // Runs the started operation until it completes or the timeout passes (then cancels it).
    bool Await(std::optional<error_code>& result, std::chrono::milliseconds timeout) {
        // An io_context that ran out of work stays stopped, and run_for would return at once
        // without this.
        io.restart();
        io.run_for(timeout);
        if (result) return true;
        error_code ignored;
        socket.cancel(ignored);
        io.restart();
        // The cancelled handler must run before Await returns, since it writes to locals of the
        // caller by reference.
        io.run();
        return false;
    }
};

TestSocket::TestSocket() : impl_(std::make_unique<Impl>()) {}
TestSocket::~TestSocket() = default;

bool TestSocket::Connect(std::uint16_t port, std::chrono::milliseconds timeout) {
    std::optional<error_code> result;
    impl_->socket.async_connect(tcp::endpoint(net::ip::make_address_v4("127.0.0.1"), port),
                                [&](error_code ec) { result = ec; });
    return impl_->Await(result, timeout) && !*result;
}

bool TestSocket::Write(const std::string& bytes) {
    std::optional<error_code> result;
    net::async_write(impl_->socket, net::buffer(bytes), [&](error_code ec, std::size_t) { result = ec; });
    return impl_->Await(result, 2s) && !*result;
}

std::string TestSocket::Read(std::size_t count, std::chrono::milliseconds timeout) {
    auto& d = *impl_;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string out;
    auto take = [&] {
        std::size_t n = std::min(count - out.size(), d.pending.size());
        out += d.pending.substr(0, n);
        d.pending.erase(0, n);
    };
    // Bytes left from an earlier call come first. If 12 arrive when 4 are asked for, the other 8
    // wait in pending.
    take();
    char buf[16 * 1024];
    while (out.size() < count && end_ == End::Open) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // The deadline covers the whole call, so each pass waits only for the time that is left.
        if (left <= 0ms) break;
        std::optional<error_code> result;
        std::size_t got = 0;
        d.socket.async_read_some(net::buffer(buf), [&](error_code ec, std::size_t n) {
            result = ec;
            got = n;
        });
        if (!d.Await(result, left)) break;
        d.pending.append(buf, got);
        take();
        if (*result) end_ = *result == net::error::eof ? End::Eof : End::Error;
    }
    return out;
}

std::string TestSocket::Int32(std::int32_t value) {
    std::string out;
    auto v = static_cast<std::uint32_t>(value);
    // Lowest byte first: 258 becomes 02 01 00 00, and -1 becomes four FF bytes.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
}

std::string TestSocket::ClientFrame(const std::string& text) {
    // The outer length counts the inner length field as well: "ok" gives 6, then 2, then the two
    // letters.
    return Int32(static_cast<std::int32_t>(4 + text.size())) + Int32(static_cast<std::int32_t>(text.size())) + text;
}

bool TestSocket::ReadServerFrame(std::string& text, std::chrono::milliseconds timeout) {
    std::string length = Read(4, timeout);
    if (length.size() < 4) return false;
    std::uint32_t n = 0;
    for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(length[i]);
    // The text gets the full timeout anew, so a frame may take up to twice that long.
    text = Read(n, timeout);
    return text.size() == n;
}

std::string HttpExchange(std::uint16_t port, const std::string& method, const std::string& target,
                         const std::string& extraHeaders, std::chrono::milliseconds timeout) {
    TestSocket s;
    if (!s.Connect(port)) return {};
    // "Connection: close" asks the server to end the stream, which is what lets ReadToEnd return
    // before its timeout. Each line in extraHeaders must bring its own CRLF.
    s.Write(method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + extraHeaders + "\r\n");
    return s.ReadToEnd(timeout);
}

} // namespace sandboxtest
