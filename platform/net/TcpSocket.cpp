#include "platform/net/TcpSocket.h"

#include "platform/net/NetThread.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainQueue.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include <atomic>
#include <future>

namespace plat {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using boost::system::error_code;

struct TcpSocket::Impl {
    explicit Impl(asio::io_context& ctx) : socket(ctx) {}
    tcp::socket socket;
    std::atomic<bool> connecting{false};
    std::atomic<bool> connected{false};
    // Bumped by Close so that a connect completion from before it is not delivered. Shared on
    // its own: the main queue may outlive the network thread, so it must not keep the socket.
    std::shared_ptr<std::atomic<unsigned>> generation = std::make_shared<std::atomic<unsigned>>(0);
};

namespace {

bool ParseIPv4(const std::string& text, asio::ip::address_v4& out) {
    error_code ec;
    out = asio::ip::make_address_v4(text, ec);
    return !ec;
}

// A fresh IPv4 socket with Nagle's algorithm off, so that small frames leave at once.
error_code Reopen(tcp::socket& socket) {
    error_code ec;
    socket.close(ec);
    socket.open(tcp::v4(), ec);
    if (!ec) socket.set_option(tcp::no_delay(true), ec);
    return ec;
}

} // namespace

TcpSocket::TcpSocket() : impl_(std::make_shared<Impl>(NetThread::Instance().Context())) {}

TcpSocket::~TcpSocket() { Close(); }

bool TcpSocket::IsIPv4(const std::string& address) {
    asio::ip::address_v4 parsed;
    return ParseIPv4(address, parsed);
}

bool TcpSocket::ConnectAsync(const std::string& ipv4, std::uint16_t port, ConnectFn done) {
    asio::ip::address_v4 address;
    if (!ParseIPv4(ipv4, address)) {
        Log::Error("TCP: not an IPv4 address: " + ipv4);
        return false;
    }
    if (impl_->connecting || impl_->connected) {
        Log::Error("TCP: a connection is already under way or open");
        return false;
    }
    impl_->connecting = true;
    const unsigned generation = *impl_->generation;
    asio::post(impl_->socket.get_executor(), [impl = impl_, address, port, generation, done = std::move(done)] {
        auto finish = [impl, generation, done](error_code ec) {
            if (*impl->generation == generation) {
                impl->connected = !ec;
                impl->connecting = false;
            }
            MainQueue::Instance().Post([current = impl->generation, generation, done, ok = !ec,
                                        message = ec.message()] {
                if (*current != generation || !done) return;
                done(ok, ok ? std::string() : message);
            });
        };
        if (error_code ec = Reopen(impl->socket)) return finish(ec);
        impl->socket.async_connect(tcp::endpoint(address, port), finish);
    });
    return true;
}

bool TcpSocket::Connect(const std::string& ipv4, std::uint16_t port, std::chrono::milliseconds timeout,
                        std::string* error) {
    auto result = std::make_shared<std::promise<std::string>>();
    auto future = result->get_future();
    asio::ip::address_v4 address;
    if (!ParseIPv4(ipv4, address)) {
        Log::Error("TCP: not an IPv4 address: " + ipv4);
        if (error) *error = "not an IPv4 address";
        return false;
    }
    if (impl_->connecting || impl_->connected) {
        if (error) *error = "a connection is already under way or open";
        return false;
    }
    impl_->connecting = true;
    asio::post(impl_->socket.get_executor(), [impl = impl_, address, port, result] {
        if (error_code ec = Reopen(impl->socket)) return result->set_value(ec.message());
        impl->socket.async_connect(tcp::endpoint(address, port), [impl, result](error_code ec) {
            impl->connected = !ec;
            impl->connecting = false;
            result->set_value(ec ? ec.message() : std::string());
        });
    });
    if (future.wait_for(timeout) != std::future_status::ready) {
        // Cancel on the network thread; the completion then arrives as "aborted" and is waited for.
        asio::post(impl_->socket.get_executor(), [impl = impl_] {
            error_code ignored;
            impl->socket.cancel(ignored);
        });
        future.wait();
        impl_->connected = false;
        impl_->connecting = false;
        if (error) *error = "connect timed out";
        return false;
    }
    std::string message = future.get();
    if (!message.empty()) {
        impl_->connecting = false;
        if (error) *error = message;
        return false;
    }
    return true;
}

bool TcpSocket::IsConnected() const { return impl_->connected; }

long TcpSocket::Receive(void* buffer, std::size_t capacity) {
    if (!impl_->connected) return -1;
    error_code ec;
    std::size_t n = impl_->socket.read_some(asio::buffer(buffer, capacity), ec);
    if (ec == asio::error::eof) {
        impl_->connected = false;
        return 0;
    }
    if (ec) {
        impl_->connected = false;
        return -1;
    }
    return static_cast<long>(n);
}

bool TcpSocket::Send(const void* data, std::size_t size) {
    if (!impl_->connected) return false;
    error_code ec;
    asio::write(impl_->socket, asio::buffer(data, size), ec);
    if (ec) {
        impl_->connected = false;
        return false;
    }
    return true;
}

void TcpSocket::Shutdown() {
    impl_->connected = false;
    error_code ignored;
    impl_->socket.shutdown(tcp::socket::shutdown_both, ignored);
}

void TcpSocket::Close() {
    ++*impl_->generation;
    impl_->connected = false;
    impl_->connecting = false;
    // A connect may still be pending on the network thread; close there, after it.
    asio::post(impl_->socket.get_executor(), [impl = impl_] {
        error_code ignored;
        impl->socket.close(ignored);
    });
}

} // namespace plat
