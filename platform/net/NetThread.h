#pragma once
#include <memory>
#include <thread>

namespace boost::asio {
class io_context;
}

namespace plat {

// The one network thread: a shared Asio context run by a single thread, so every socket handler
// runs there without locks of its own. Started on first use; stopped and joined at exit.
class NetThread {
public:
    static NetThread& Instance();

    // Starts the thread when it is not running yet.
    boost::asio::io_context& Context();
    bool IsCurrent() const;
    // Lets the handlers already queued run (a last send, a close) until no socket has work or
    // a short bound passes, then stops the context and joins the thread. A later Context()
    // starts it again.
    void Stop();

    ~NetThread();

private:
    NetThread();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace plat
