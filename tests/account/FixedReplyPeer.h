#pragma once
#include <sys/socket.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "support/LoopbackServer.h"

// An HTTP peer on 127.0.0.1 that answers every request with one status and body (changeable
// while it runs) and keeps the paths asked for.
class FixedReplyPeer {
public:
    explicit FixedReplyPeer(std::string body = {}, int status = 200)
        : status_(status), body_(std::move(body)), server_([this](int fd) { Serve(fd); }) {}
    void Set(int status, std::string body) {
        std::lock_guard<std::mutex> lock(mutex_);
        status_ = status;
        body_ = std::move(body);
    }
    int Port() const { return server_.Port(); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(server_.Port()); }
    // Requests answered so far.
    int Served() const { return served_; }
    std::vector<std::string> Paths() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return paths_;
    }

private:
    void Serve(int fd) {
        std::string request;
        char buf[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return;
            request.append(buf, size_t(n));
        }
        std::string reply;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            paths_.push_back(request.substr(4, request.find(' ', 4) - 4));
            reply = "HTTP/1.1 " + std::to_string(status_) + " X\r\nContent-Length: " + std::to_string(body_.size()) +
                    "\r\nConnection: close\r\n\r\n" + body_;
        }
        (void)!::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
        ++served_;
    }
    mutable std::mutex mutex_;
    int status_;
    std::string body_;
    std::vector<std::string> paths_;
    std::atomic<int> served_{0};
    testsupport::LoopbackServer server_; // last: its threads stop before the fields above go
};
