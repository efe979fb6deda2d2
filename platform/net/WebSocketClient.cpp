#include "platform/net/WebSocketClient.h"

#include "platform/net/NetThread.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainQueue.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <atomic>
#include <charconv>
#include <deque>
#include <mutex>

namespace plat {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

constexpr auto kOpenTimeout = std::chrono::seconds(30);

struct WsAddress {
    std::string host;
    std::string port = "80";
    std::string target = "/";
};

bool ParseAddress(const std::string& address, WsAddress& out) {
    const std::string scheme = "ws://";
    if (address.compare(0, scheme.size(), scheme) != 0) return false;
    std::string rest = address.substr(scheme.size());
    auto slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    if (slash != std::string::npos) out.target = rest.substr(slash);
    auto colon = authority.rfind(':');
    if (colon != std::string::npos) {
        std::string port = authority.substr(colon + 1);
        int value = 0;
        auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        if (ec != std::errc() || end != port.data() + port.size() || value <= 0 || value > 65535)
            return false;
        out.port = port;
        authority.resize(colon);
    }
    if (authority.empty()) return false;
    out.host = authority;
    return true;
}

// What the owner sees. Shared with the connection so that late events find it detached instead
// of a freed object; the mutex keeps the destructor from passing a message callback in flight.
struct Sink {
    std::mutex mutex;
    bool detached = false;
    std::atomic<bool> open{false};
    // Set by the owner's Close: an open or a message the network thread had already under way
    // must not reach an owner that has let the connection go.
    std::atomic<bool> closeAsked{false};
    // Sends posted to the network thread and not yet handed to the connection: a Send made on
    // the network thread goes out at once only while this is zero, so frames keep their order.
    std::atomic<int> queuedSends{0};
    WebSocketClient::OpenFn onOpen;
    WebSocketClient::MessageFn onMessage;
    WebSocketClient::ClosedFn onClosed;
    WebSocketClient::ErrorFn onError;

    template <class Pick, class... Args>
    static void PostToMain(const std::shared_ptr<Sink>& sink, Pick pick, Args... args) {
        MainQueue::Instance().Post([sink, pick, args...] {
            std::remove_reference_t<decltype(pick(*sink))> fn;
            {
                std::lock_guard<std::mutex> lock(sink->mutex);
                if (sink->detached) return;
                fn = pick(*sink);
            }
            if (fn) fn(args...);
        });
    }
};

// Lives on the network thread: every member below is touched only by its handlers.
class Conn : public std::enable_shared_from_this<Conn> {
public:
    Conn(asio::io_context& ctx, std::shared_ptr<Sink> sink, WsAddress address)
        : resolver_(ctx), ws_(ctx.get_executor()), sink_(std::move(sink)), address_(std::move(address)) {}

    void Start() {
        resolver_.async_resolve(address_.host, address_.port,
            [self = shared_from_this()](beast::error_code ec, tcp::resolver::results_type results) {
                self->OnResolved(ec, results);
            });
    }

    void Send(std::string text) {
        if (phase_ != Phase::Open) return;
        outbox_.push_back(std::move(text));
        if (outbox_.size() == 1) WriteNext();
    }

    void Close(int code, std::string reason) {
        if (phase_ == Phase::Done || phase_ == Phase::Closing) return;
        closeCode_ = code;
        closeReason_ = std::move(reason);
        if (phase_ == Phase::Opening) {
            phase_ = Phase::Closing;
            resolver_.cancel();
            beast::error_code ignored;
            beast::get_lowest_layer(ws_).socket().close(ignored);
            Finish(Outcome::Closed, closeCode_, closeReason_);
            return;
        }
        phase_ = Phase::Closing;
        // Frames sent before the close go out first: the last of them may be the player's save.
        if (outbox_.empty()) StartClose();
    }

private:
    enum class Phase { Opening, Open, Closing, Done };
    enum class Outcome { Closed, Error };

    void StartClose() {
        closeStarted_ = true;
        websocket::close_reason cr(static_cast<websocket::close_code>(closeCode_), closeReason_);
        ws_.async_close(cr, [self = shared_from_this()](beast::error_code) {
            // A close we started ends as closed whatever the peer did with it.
            auto& why = self->ws_.reason();
            if (why.code != websocket::close_code::none)
                self->Finish(Outcome::Closed, why.code, std::string(why.reason.data(), why.reason.size()));
            else
                self->Finish(Outcome::Closed, self->closeCode_, self->closeReason_);
        });
    }

    void OnResolved(beast::error_code ec, tcp::resolver::results_type results) {
        if (ec) return Fail(ec, "resolve");
        if (phase_ != Phase::Opening) return;
        beast::get_lowest_layer(ws_).expires_after(kOpenTimeout);
        beast::get_lowest_layer(ws_).async_connect(results,
            [self = shared_from_this()](beast::error_code ec, const tcp::endpoint&) {
                self->OnConnected(ec);
            });
    }

    void OnConnected(beast::error_code ec) {
        if (ec) return Fail(ec, "connect");
        if (phase_ != Phase::Opening) return;
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().set_option(tcp::no_delay(true), ignored);
        beast::get_lowest_layer(ws_).expires_never();
        auto timeouts = websocket::stream_base::timeout::suggested(beast::role_type::client);
        timeouts.handshake_timeout = kOpenTimeout;
        ws_.set_option(timeouts);
        ws_.async_handshake(address_.host + ":" + address_.port, address_.target,
            [self = shared_from_this()](beast::error_code ec) { self->OnHandshake(ec); });
    }

    void OnHandshake(beast::error_code ec) {
        if (ec) return Fail(ec, "handshake");
        if (phase_ != Phase::Opening) return;
        phase_ = Phase::Open;
        ws_.text(true);
        sink_->open = true;
        Sink::PostToMain(sink_, [](Sink& s) { return s.closeAsked ? WebSocketClient::OpenFn{} : s.onOpen; });
        ReadNext();
    }

    void ReadNext() {
        ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            self->OnRead(ec);
        });
    }

    void OnRead(beast::error_code ec) {
        if (ec == websocket::error::closed) {
            auto& why = ws_.reason();
            return Finish(Outcome::Closed, why.code, std::string(why.reason.data(), why.reason.size()));
        }
        if (ec) return Fail(ec, "read");
        std::string text = beast::buffers_to_string(buffer_.data());
        buffer_.consume(buffer_.size());
        {
            std::lock_guard<std::mutex> lock(sink_->mutex);
            if (!sink_->detached && !sink_->closeAsked && sink_->onMessage) sink_->onMessage(std::move(text));
        }
        ReadNext();
    }

    void WriteNext() {
        ws_.async_write(asio::buffer(outbox_.front()),
            [self = shared_from_this()](beast::error_code ec, std::size_t) {
                self->outbox_.pop_front();
                if (ec && self->phase_ == Phase::Closing && !self->closeStarted_)
                    return self->Finish(Outcome::Closed, self->closeCode_, self->closeReason_);
                if (ec) return self->Fail(ec, "write");
                if (self->phase_ == Phase::Done) return;
                if (!self->outbox_.empty()) self->WriteNext();
                else if (self->phase_ == Phase::Closing) self->StartClose();
            });
    }

    void Fail(beast::error_code ec, const char* step) {
        // While closing, aborted operations are the close at work; the close handler reports.
        if (phase_ == Phase::Closing || phase_ == Phase::Done) return;
        Finish(Outcome::Error, 0, std::string(step) + ": " + ec.message());
    }

    void Finish(Outcome outcome, int code, std::string reason) {
        if (phase_ == Phase::Done) return;
        phase_ = Phase::Done;
        outbox_.clear();
        sink_->open = false;
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
        if (outcome == Outcome::Closed)
            Sink::PostToMain(sink_, [](Sink& s) { return s.onClosed; }, code, reason);
        else
            Sink::PostToMain(sink_, [](Sink& s) { return s.onError; }, reason);
    }

    tcp::resolver resolver_;
    // Bound to the context's own executor type: the type-erased default is copied and destroyed
    // in every read and write operation, a measurable share of each round trip.
    websocket::stream<beast::basic_stream<tcp, asio::io_context::executor_type>> ws_;
    beast::flat_buffer buffer_;
    std::deque<std::string> outbox_;
    std::shared_ptr<Sink> sink_;
    WsAddress address_;
    Phase phase_ = Phase::Opening;
    int closeCode_ = 1000;
    // Set once the closing handshake is under way: its handler reports the end from then on.
    bool closeStarted_ = false;
    std::string closeReason_;
};

} // namespace

struct WebSocketClient::Impl {
    OpenFn onOpen;
    MessageFn onMessage;
    ClosedFn onClosed;
    ErrorFn onError;
    std::shared_ptr<Sink> sink;
    std::shared_ptr<Conn> conn;
};

WebSocketClient::WebSocketClient() : impl_(std::make_unique<Impl>()) {}

WebSocketClient::~WebSocketClient() {
    if (!impl_->sink) return;
    {
        std::lock_guard<std::mutex> lock(impl_->sink->mutex);
        impl_->sink->detached = true;
        impl_->sink->onOpen = nullptr;
        impl_->sink->onMessage = nullptr;
        impl_->sink->onClosed = nullptr;
        impl_->sink->onError = nullptr;
    }
    if (impl_->conn) Close();
}

void WebSocketClient::OnOpen(OpenFn fn) { impl_->onOpen = std::move(fn); }
void WebSocketClient::OnMessage(MessageFn fn) { impl_->onMessage = std::move(fn); }
void WebSocketClient::OnClosed(ClosedFn fn) { impl_->onClosed = std::move(fn); }
void WebSocketClient::OnError(ErrorFn fn) { impl_->onError = std::move(fn); }

bool WebSocketClient::Open(const std::string& address) {
    if (impl_->sink) {
        Log::Error("WebSocket: this client was already opened");
        return false;
    }
    auto sink = std::make_shared<Sink>();
    sink->onOpen = impl_->onOpen;
    sink->onMessage = impl_->onMessage;
    sink->onClosed = impl_->onClosed;
    sink->onError = impl_->onError;
    impl_->sink = sink;

    WsAddress parsed;
    if (!ParseAddress(address, parsed)) {
        Log::Error("WebSocket: malformed address " + address);
        Sink::PostToMain(sink, [](Sink& s) { return s.onError; },
                         std::string("malformed address: ") + address);
        return true;
    }
    auto& ctx = NetThread::Instance().Context();
    impl_->conn = std::make_shared<Conn>(ctx, sink, std::move(parsed));
    asio::post(ctx, [conn = impl_->conn] { conn->Start(); });
    return true;
}

void WebSocketClient::Send(std::string text) {
    if (!impl_->conn || !IsOpen()) return;
    Sink& sink = *impl_->sink;
    // A reply made in the message callback is written at once: posted, it would wait behind the
    // next read's attempt and a poll of the sockets, which sits on every round trip.
    if (sink.queuedSends == 0 && !sink.closeAsked && NetThread::Instance().IsCurrent()) {
        impl_->conn->Send(std::move(text));
        return;
    }
    ++sink.queuedSends;
    asio::post(NetThread::Instance().Context(),
               [conn = impl_->conn, sink = impl_->sink, text = std::move(text)]() mutable {
                   conn->Send(std::move(text));
                   --sink->queuedSends;
               });
}

void WebSocketClient::Close(int code, std::string reason) {
    if (!impl_->conn) return;
    impl_->sink->closeAsked = true;
    asio::post(NetThread::Instance().Context(),
               [conn = impl_->conn, code, reason = std::move(reason)]() mutable {
                   conn->Close(code, std::move(reason));
               });
}

bool WebSocketClient::IsOpen() const { return impl_->sink && impl_->sink->open; }

} // namespace plat
