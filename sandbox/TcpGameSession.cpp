/*
 * Runs one TCP client of the game server: bytes read from the socket are cut into frames and
 * passed to the GameConnection, whose answers come back through the GameTransport methods.
 * Outgoing texts, closes and drops share one queue, which Pump works off one entry at a time so
 * that they take effect in the order given. Three flags steer this: writing_ while a write is in
 * flight, closing_ after the half-close and gone_ once the socket is closed.
 */
#include "platform/runtime/Log.h"
#include "sandbox/GameConnection.h"
#include "sandbox/GameSessions.h"
#include "sandbox/GameTransport.h"
#include "sandbox/TcpFrames.h"

#include <array>
#include <boost/asio.hpp>
#include <deque>

namespace sandbox {
namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;
using boost::system::error_code;

// One client of the game server on the length-prefixed TCP transport.
class TcpGameSession : public GameTransport, public std::enable_shared_from_this<TcpGameSession> {
public:
    TcpGameSession(tcp::socket socket, GameShared& shared) : socket_(std::move(socket)), connection_(shared, *this) {}

    // Needs the session to be owned by a shared_ptr already, because Read calls shared_from_this;
    // that is why this work is not done in the constructor.
    void Start() {
        connection_.OnOpen();
        Read();
    }

    void SendText(std::string text) override { Queue({Out::Text, EncodeServerFrame(text)}); }
    void Close(int) override { Queue({Out::Close, {}}); }
    void Drop() override { Queue({Out::Drop, {}}); }
    // The handler holds the timer, which would otherwise be destroyed on return and cancel the
    // wait. Fractions below a microsecond are cut off, so 0.25 s becomes 250000 microseconds. The
    // callback is skipped once the socket is closed, but still runs after a half-close.
    void After(double seconds, std::function<void()> fn) override {
        auto timer = std::make_shared<net::steady_timer>(socket_.get_executor());
        timer->expires_after(std::chrono::microseconds(static_cast<long long>(seconds * 1e6)));
        timer->async_wait([self = shared_from_this(), timer, fn = std::move(fn)](error_code ec) {
            if (!ec && !self->gone_) fn();
        });
    }
    const char* Via() const override { return "tcp"; }

private:
    struct Out {
        enum Kind { Text, Close, Drop } kind;
        std::string bytes;
    };

    void Read() {
        socket_.async_read_some(net::buffer(chunk_), [self = shared_from_this()](error_code ec, std::size_t n) {
            self->OnRead(ec, n);
        });
    }

    void OnRead(error_code ec, std::size_t n) {
        if (ec) {
            connection_.OnClosed();
            Finish();
            return;
        }
        reader_.Append(chunk_.data(), n);
        TcpFrameReader::Item item;
        // One read can complete several frames or none. The flag is tested each round because a
        // callback may drop the client, and the frames still buffered must then stay unhandled.
        while (!gone_ && reader_.Next(item)) {
            switch (item.kind) {
            case TcpFrameReader::Kind::Message:
                connection_.OnText(item.text);
                break;
            case TcpFrameReader::Kind::Malformed:
                connection_.OnBadFrame(item.text, false);
                break;
            case TcpFrameReader::Kind::Fatal:
                connection_.OnBadFrame(item.text, true);
                // The reader yields nothing more after a fatal item, so the loop ends by itself
                // while the client gets the half-close.
                Queue({Out::Close, {}});
                break;
            }
        }
        if (!gone_) Read(); // also after a close: the peer's end of stream finishes the connection
    }

    void Queue(Out out) {
        if (gone_ || closing_) return;
        queue_.push_back(std::move(out));
        Pump();
    }

    void Pump() {
        if (writing_ || queue_.empty() || gone_) return;
        // Appending to a deque leaves references to its elements valid, so texts queued during a
        // write do not move the bytes being sent.
        Out& out = queue_.front();
        error_code ignored;
        switch (out.kind) {
        case Out::Text:
            writing_ = true;
            net::async_write(socket_, net::buffer(out.bytes), [self = shared_from_this()](error_code ec, std::size_t) {
                self->writing_ = false;
                self->queue_.pop_front();
                if (ec) return self->Finish();
                self->Pump();
            });
            break;
        case Out::Close:
            // Half-close: the client sees the end of the stream; the socket goes once it hangs up.
            closing_ = true;
            queue_.clear();
            socket_.shutdown(tcp::socket::shutdown_send, ignored);
            break;
        case Out::Drop:
            // With a linger time of zero, closing the socket resets the connection instead of
            // ending it in the orderly way.
            socket_.set_option(net::socket_base::linger(true, 0), ignored);
            Finish();
            break;
        }
    }

    // Can run twice for one client, for example on a drop and again when the aborted read reports
    // its error; the second pass finds an empty queue and a closed socket.
    void Finish() {
        error_code ignored;
        gone_ = true;
        queue_.clear();
        socket_.close(ignored);
    }

    tcp::socket socket_;
    GameConnection connection_;
    TcpFrameReader reader_;
    std::array<char, 64 * 1024> chunk_{};
    std::deque<Out> queue_;
    bool writing_ = false;
    bool closing_ = false;
    bool gone_ = false;
};

} // namespace

void StartTcpGameSession(net::io_context& io, int nativeSocket, GameShared& shared) {
    // The socket object takes over the native handle. No one stores the session: the pending
    // handlers hold it through their self copies, and it is destroyed when the last of them is
    // gone.
    std::make_shared<TcpGameSession>(tcp::socket(io, tcp::v4(), nativeSocket), shared)->Start();
}

} // namespace sandbox
