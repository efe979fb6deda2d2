/*
 * Runs one WebSocket client of the game server. After the handshake, whole messages go to the
 * GameConnection, and what it sends, closes or drops is queued and carried out by Pump one entry
 * at a time. Asynchronous handlers hold the session through shared_from_this, so it lives as long
 * as one of them is pending. The flag gone_ ends reading, writing and timers alike.
 */
#include "platform/runtime/Log.h"
#include "sandbox/GameConnection.h"
#include "sandbox/GameSessions.h"
#include "sandbox/GameTransport.h"
#include "sandbox/TcpFrames.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>

namespace sandbox {
namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using boost::system::error_code;

// One WebSocket client of the game server. Outgoing frames, closes and drops leave in order.
class WsGameSession : public GameTransport, public std::enable_shared_from_this<WsGameSession> {
public:
    WsGameSession(tcp::socket socket, GameShared& shared) : ws_(std::move(socket)), connection_(shared, *this) {}

    void Start() {
        // Both settings come before the accept so that they already hold for the handshake and the
        // first message. The limit makes a longer message fail the read with message_too_big.
        ws_.read_message_max(kMaxRequestBytes);
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        // The connection is opened in the handler, since no message can be exchanged before the
        // handshake is done. If that fails, the connection hears neither OnOpen nor OnClosed.
        ws_.async_accept([self = shared_from_this()](error_code ec) {
            if (ec) {
                plat::Log::Error("sandbox game ws: handshake failed: " + ec.message());
                return;
            }
            self->connection_.OnOpen();
            self->Read();
        });
    }

    void SendText(std::string text) override { Queue({Out::Text, std::move(text), 0}); }
    void Close(int code) override { Queue({Out::Close, {}, code}); }
    void Drop() override { Queue({Out::Drop, {}, 0}); }
    // The handler owns the timer, so it outlives this call. A delay of 1.5 s is set as 1500000
    // microseconds, and the callback is dropped if the session has ended meanwhile.
    void After(double seconds, std::function<void()> fn) override {
        auto timer = std::make_shared<net::steady_timer>(ws_.get_executor());
        timer->expires_after(std::chrono::microseconds(static_cast<long long>(seconds * 1e6)));
        timer->async_wait([self = shared_from_this(), timer, fn = std::move(fn)](error_code ec) {
            if (!ec && !self->gone_) fn();
        });
    }
    const char* Via() const override { return "ws"; }

private:
    struct Out {
        enum Kind { Text, Close, Drop } kind;
        std::string text;
        int code;
    };

    void Read() {
        ws_.async_read(buffer_, [self = shared_from_this()](error_code ec, std::size_t) { self->OnRead(ec); });
    }

    void OnRead(error_code ec) {
        if (ec) {
            // The size error is reported as a fatal bad frame first, and then the connection is
            // told that it is closed, as for other read errors.
            if (ec == websocket::error::message_too_big)
                connection_.OnBadFrame("oversized frame (more than " + std::to_string(kMaxRequestBytes) + " bytes)", true);
            connection_.OnClosed();
            gone_ = true;
            return;
        }
        std::string text = beast::buffers_to_string(buffer_.data());
        // Reads append to this buffer, so without emptying it the next message would arrive glued
        // behind this one.
        buffer_.consume(buffer_.size());
        connection_.OnText(text);
        if (!gone_) Read();
    }

    void Queue(Out out) {
        if (gone_) return;
        queue_.push_back(std::move(out));
        Pump();
    }

    void Pump() {
        if (writing_ || queue_.empty() || gone_) return;
        Out& out = queue_.front();
        writing_ = true;
        // Completes both writes and closes; the defaulted size lets the close handler call it with
        // the error alone. The finished entry is removed here and not earlier, because async_write
        // reads the text straight from the queue's front.
        auto done = [self = shared_from_this()](error_code ec, std::size_t = 0) {
            self->writing_ = false;
            if (!self->queue_.empty()) self->queue_.pop_front();
            if (ec) self->gone_ = true;
            self->Pump();
        };
        switch (out.kind) {
        case Out::Text:
            ws_.text(true);
            ws_.async_write(net::buffer(out.text), done);
            break;
        case Out::Close:
            // The closing handshake starts after the texts queued before it are written. The code
            // goes out as a 16-bit number.
            ws_.async_close(websocket::close_reason(static_cast<std::uint16_t>(out.code)),
                            [done](error_code ec) { done(ec); });
            break;
        case Out::Drop: {
            // Reset the connection so the client sees an error, not a close.
            error_code ignored;
            // Works on the TCP socket below the WebSocket stream, so no closing handshake is sent.
            auto& socket = beast::get_lowest_layer(ws_);
            socket.set_option(net::socket_base::linger(true, 0), ignored);
            socket.close(ignored);
            gone_ = true;
            // A drop finishes at once and no handler will follow, so the flag set above is taken
            // back here.
            writing_ = false;
            queue_.clear();
            break;
        }
        }
    }

    websocket::stream<tcp::socket> ws_;
    GameConnection connection_;
    beast::flat_buffer buffer_;
    std::deque<Out> queue_;
    bool writing_ = false;
    bool gone_ = false;
};

} // namespace

void StartWsGameSession(net::io_context& io, int nativeSocket, GameShared& shared) {
    // The socket takes over the native handle, and Start needs the shared_ptr made here for its
    // handlers.
    std::make_shared<WsGameSession>(tcp::socket(io, tcp::v4(), nativeSocket), shared)->Start();
}

} // namespace sandbox
