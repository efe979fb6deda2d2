#pragma once
#include "platform/runtime/Task.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace plat {

// The outcome of one exchange. A transport failure (no connection, time-out, body cap, stop)
// fills `error`; an HTTP error status is not a transport failure: a 404 arrives with its status
// and body and an empty `error`.
struct HttpResult {
    int status = 0; // 0 when no HTTP status line was read (transport failure, file://)
    std::string error;
    std::string body;
    std::int64_t contentLength = -1; // from the headers; -1 when the peer gave none
    std::int64_t bytesReceived = 0;

    bool Succeeded() const { return error.empty() && (status == 0 || (status >= 200 && status < 300)); }
};

// Handle of a request started by HttpClient. Result fields change only on the main thread, when
// the completion runs during MainQueue::Drain, so a frame sees one consistent state. A task
// waits for one with co_await WaitFor(request).
class HttpRequest : public AsyncOp {
public:
    using DoneFn = std::function<void(const HttpRequest&)>;

    bool IsDone() const override { return done_; }
    int Status() const { return result_.status; }
    const std::string& Error() const { return result_.error; }
    const std::string& Body() const { return result_.body; }
    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(result_.body.data()), result_.body.size()};
    }
    std::int64_t ContentLength() const { return result_.contentLength; }
    const HttpResult& Result() const { return result_; }
    bool Succeeded() const { return done_ && result_.Succeeded(); }

    // Live count of body bytes received so far; readable from any thread while the request runs.
    std::int64_t BytesReceived() const { return bytesReceived_.load(std::memory_order_relaxed); }

    // Forgets the request: the transfer is stopped, and a reply that still arrives is never
    // delivered (IsDone stays false, the done callback never runs).
    void Abandon() { abandoned_ = true; }
    bool IsAbandoned() const { return abandoned_; }

    // Runs on the main thread when the request finishes (not when abandoned).
    void OnDone(DoneFn fn) { onDone_ = std::move(fn); }

private:
    friend class HttpClient;
    HttpRequest() = default;

    void Deliver(HttpResult result);

    std::atomic<std::int64_t> bytesReceived_{0};
    std::atomic<bool> abandoned_{false};
    bool done_ = false;
    HttpResult result_;
    DoneFn onDone_;
};

} // namespace plat
