#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace testsupport {

// Accepts on 127.0.0.1 with an OS-chosen port and serves each connection on its own thread with
// blocking calls. The handler gets the connected socket's descriptor; it must not close it (the
// server does, after the handler returns). Destruction shuts every live connection down, which
// ends the handlers' blocking reads, and joins all threads.
class LoopbackServer {
public:
    using Handler = std::function<void(int fd)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::uint16_t Port() const;
    bool Stopping() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace testsupport
