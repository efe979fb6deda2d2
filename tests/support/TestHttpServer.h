#pragma once
#include "support/LoopbackServer.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

namespace testsupport {

// A small HTTP/1.1 peer on 127.0.0.1 for the client's tests:
//   GET  /text   200 "hello, world"
//   GET  /slow   200, chunked: one chunk of SlowChunk() bytes now, each later one after ReleaseSlow()
//   GET  /hold   200 "late reply" once ReleaseHold() was called; HoldRequestsSeen() and
//                HoldRepliesSent() count arrivals and answers
//   POST /echo   200, body = the request's Content-Type, "|", the request body
//   HEAD|GET /bytes  Payload(), honouring "Range: bytes=a-b" and "bytes=a-" with 206
//   anything else: 404 "no such page"
class TestHttpServer {
public:
    static constexpr int kSlowChunks = 3;
    static constexpr std::size_t kSlowChunkSize = 1000;

    TestHttpServer();
    ~TestHttpServer();

    std::uint16_t Port() const { return server_.Port(); }
    std::string Url(const std::string& path) const;
    static const std::string& Payload();

    void ReleaseSlow();
    void ReleaseHold();
    int HoldRequestsSeen() const;
    int HoldRepliesSent() const;

private:
    void Serve(int fd);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    int slowReleases_ = 0;
    bool holdReleased_ = false;
    int holdRequests_ = 0;
    int holdReplies_ = 0;
    LoopbackServer server_; // last: its threads stop before the fields above go
};

} // namespace testsupport
