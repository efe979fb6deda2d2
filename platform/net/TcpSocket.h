#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace plat {

// An IPv4 TCP stream with Nagle's algorithm off. Connect runs on the network thread; after that
// the socket is used with blocking calls: Receive on one worker thread, Send on another.
// Shutdown may be called from any thread and wakes a blocked Receive; Close only once no other
// thread uses the socket (join the receiving worker first).
class TcpSocket {
public:
    using ConnectFn = std::function<void(bool connected, const std::string& error)>;

    TcpSocket();
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    static bool IsIPv4(const std::string& address);

    // Starts connecting; `done` runs on the main thread during MainQueue::Drain (never after the
    // socket is destroyed or closed). False, with a logged error, when `ipv4` is not a dotted
    // IPv4 address or a connection is already under way or open.
    bool ConnectAsync(const std::string& ipv4, std::uint16_t port, ConnectFn done);
    // Connects and waits at most `timeout`. Not on the network thread.
    bool Connect(const std::string& ipv4, std::uint16_t port, std::chrono::milliseconds timeout,
                 std::string* error = nullptr);

    // True from a successful connect until Shutdown, Close, the end of the stream or a failed
    // send or receive.
    bool IsConnected() const;

    // Blocks until at least one byte arrives: the count received, 0 at the end of the stream,
    // -1 on an error or when not connected.
    long Receive(void* buffer, std::size_t capacity);
    // Sends every byte; false (and no longer connected) when the connection failed.
    bool Send(const void* data, std::size_t size);
    void Shutdown();
    void Close();

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

} // namespace plat
