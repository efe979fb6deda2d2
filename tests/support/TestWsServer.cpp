/*
 * Runs Serve for each descriptor the loopback server hands over: it does the WebSocket handshake,
 * then logs every message and echoes it or obeys a command. The serving code and Received share
 * the log, so both take its mutex.
 */
#include "support/TestWsServer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <sys/socket.h>

namespace testsupport {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// The handler holds its own shared_ptr, so the log lives as long as the handler does. log_ is
// declared before server_ and is therefore ready when the capture copies it.
TestWsServer::TestWsServer() : server_([log = log_](int fd) { Serve(fd, *log); }) {}

std::vector<std::string> TestWsServer::Received() const {
    std::lock_guard<std::mutex> lock(log_->mutex);
    return log_->frames;
}

std::string TestWsServer::Url(const std::string& path) const {
    return "ws://127.0.0.1:" + std::to_string(Port()) + path;
}

void TestWsServer::Serve(int fd, Log& log) {
    asio::io_context ctx;
    websocket::stream<tcp::socket> ws(tcp::socket(ctx, tcp::v4(), fd));
    beast::error_code ec;
    ws.accept(ec);
    beast::flat_buffer buffer;
    while (!ec) {
        ws.read(buffer, ec);
        if (ec) break;
        std::string text = beast::buffers_to_string(buffer.data());
        {
            // Logged before the reply goes out, so a client that has its echo already finds the
            // frame in Received().
            std::lock_guard<std::mutex> lock(log.mutex);
            log.frames.push_back(text);
        }
        if (text == "drop") {
            ::shutdown(fd, SHUT_RDWR);
            break;
        }
        if (text == "close") {
            ws.close(websocket::close_reason(static_cast<websocket::close_code>(kCloseCode), kCloseReason), ec);
            // Read on until the client's answering close frame ends the handshake.
            while (!ec) ws.read(buffer, ec);
            break;
        }
        ws.text(ws.got_text());
        ws.write(buffer.data(), ec);
        // read() appends, so without this the next echo would begin with the previous message.
        buffer.consume(buffer.size());
    }
}

} // namespace testsupport
