/*
 * Runs a TCP server on the loopback interface with one accept thread and one thread per
 * connection. `mutex` guards `live`, the descriptors that may still need a shutdown, and
 * `connections` keeps the threads for joining. The destructor ends accepting first, so no
 * connection can appear after its shutdown pass.
 */
#include "support/LoopbackServer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <atomic>
#include <list>
#include <mutex>
#include <set>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

struct LoopbackServer::Impl {
    Handler handler;
    asio::io_context ctx;
    tcp::acceptor acceptor{ctx};
    std::uint16_t port = 0;
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    std::set<int> live;
    std::list<std::thread> connections;
    std::thread acceptThread;

    void AcceptLoop() {
        for (;;) {
            boost::system::error_code ec;
            tcp::socket socket(ctx);
            acceptor.accept(socket, ec);
            if (stopping) return;
            if (ec) continue;
            socket.set_option(tcp::no_delay(true), ec);
            int fd = socket.release(ec);
            if (ec) continue;
            std::lock_guard<std::mutex> lock(mutex);
            // Added under the lock before the thread starts, so the thread's erase cannot come
            // first.
            live.insert(fd);
            connections.emplace_back([this, fd] {
                handler(::dup(fd));
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    // Removed before the close: the system may reuse the number at once, and the
                    // destructor would then shut down an unrelated descriptor.
                    live.erase(fd);
                }
                ::close(fd);
            });
        }
    }
};

LoopbackServer::LoopbackServer(Handler handler) : impl_(std::make_unique<Impl>()) {
    impl_->handler = std::move(handler);
    tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), 0);
    impl_->acceptor.open(endpoint.protocol());
    impl_->acceptor.bind(endpoint);
    impl_->acceptor.listen();
    // Binding to port 0 lets the system choose, so the real number is known only after the bind.
    impl_->port = impl_->acceptor.local_endpoint().port();
    impl_->acceptThread = std::thread([impl = impl_.get()] { impl->AcceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    // Set before the wake-up connection, or the loop would serve it and block in accept again.
    impl_->stopping = true;
    {
        // Wake the blocking accept with one last connection.
        boost::system::error_code ignored;
        tcp::socket poke(impl_->ctx);
        poke.connect(tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), impl_->port), ignored);
        impl_->acceptThread.join();
    }
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        for (int fd : impl_->live) ::shutdown(fd, SHUT_RDWR);
    }
    // Joined outside the lock, which finishing threads need for their erase.
    for (auto& t : impl_->connections) t.join();
}

std::uint16_t LoopbackServer::Port() const { return impl_->port; }

bool LoopbackServer::Stopping() const { return impl_->stopping; }

} // namespace testsupport
