#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace boost::asio {
class io_context;
}

namespace sandbox {

// Accepts TCP connections on 127.0.0.1 and hands each accepted socket over as a native handle,
// which the owner adopts into its own stream type.
class Listener {
public:
    using OnAccept = std::function<void(int nativeSocket)>;

    Listener(boost::asio::io_context& io, std::string name, OnAccept onAccept);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // Binds 127.0.0.1:port (0: any free port) and starts accepting. Returns the bound port, or 0
    // with a reason.
    std::uint16_t Listen(std::uint16_t port, std::string* error);

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

} // namespace sandbox
