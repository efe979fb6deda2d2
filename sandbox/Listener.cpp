#include "sandbox/Listener.h"

#include "platform/runtime/Log.h"

#include <boost/asio.hpp>

namespace sandbox {

namespace net = boost::asio;
using tcp = net::ip::tcp;
using boost::system::error_code;

struct Listener::Impl : std::enable_shared_from_this<Listener::Impl> {
    Impl(net::io_context& io, std::string n, OnAccept a) : acceptor(io), name(std::move(n)), onAccept(std::move(a)) {}

    void Accept() {
        acceptor.async_accept([self = shared_from_this()](error_code ec, tcp::socket socket) {
            if (ec == net::error::operation_aborted || !self->acceptor.is_open()) return;
            if (ec) {
                plat::Log::Error("sandbox " + self->name + ": accept failed: " + ec.message());
            } else {
                error_code ignored;
                socket.set_option(tcp::no_delay(true), ignored);
                self->onAccept(socket.release());
            }
            self->Accept();
        });
    }

    tcp::acceptor acceptor;
    std::string name;
    OnAccept onAccept;
};

Listener::Listener(net::io_context& io, std::string name, OnAccept onAccept)
    : impl_(std::make_shared<Impl>(io, std::move(name), std::move(onAccept))) {}

Listener::~Listener() {
    error_code ignored;
    impl_->acceptor.close(ignored);
}

std::uint16_t Listener::Listen(std::uint16_t port, std::string* error) {
    error_code ec;
    tcp::endpoint endpoint(net::ip::make_address_v4("127.0.0.1"), port);
    auto& a = impl_->acceptor;
    a.open(endpoint.protocol(), ec);
    if (!ec) a.set_option(net::socket_base::reuse_address(true), ec);
    if (!ec) a.bind(endpoint, ec);
    if (!ec) a.listen(net::socket_base::max_listen_connections, ec);
    if (ec) {
        if (error) *error = impl_->name + ": cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + ec.message();
        a.close(ec);
        return 0;
    }
    impl_->Accept();
    return a.local_endpoint().port();
}

} // namespace sandbox
