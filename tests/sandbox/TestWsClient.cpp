/*
 * Wraps Beast's asynchronous WebSocket stream in calls that block for a limited time. Connect must
 * succeed before Send or Read; each starts an operation and lets Await run the io_context until
 * the handler has stored a result. Read sorts the outcome into one of the Frame flags.
 */
#include "TestWsClient.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <optional>

namespace sandboxtest {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using boost::system::error_code;

struct TestWsClient::Impl {
    net::io_context io;
    websocket::stream<tcp::socket> ws{io};
    beast::flat_buffer buffer;

    bool Await(std::optional<error_code>& result, std::chrono::milliseconds timeout) {
        io.restart();
        io.run_for(timeout);
        if (result) return true;
        error_code ignored;
        beast::get_lowest_layer(ws).cancel(ignored);
        io.restart();
        // Cancelling only queues the handler; this runs it while the result it refers to still
        // exists.
        io.run();
        return false;
    }
};

TestWsClient::TestWsClient() : impl_(std::make_unique<Impl>()) {}
TestWsClient::~TestWsClient() = default;

bool TestWsClient::Connect(std::uint16_t port, std::chrono::milliseconds timeout) {
    auto& d = *impl_;
    std::optional<error_code> result;
    beast::get_lowest_layer(d.ws).async_connect(tcp::endpoint(net::ip::make_address_v4("127.0.0.1"), port),
                                                [&](error_code ec) { result = ec; });
    if (!d.Await(result, timeout) || *result) return false;
    // Await takes any stored value as completion, so the connect's success left here would make a
    // handshake that timed out pass as done.
    result.reset();
    d.ws.async_handshake("127.0.0.1:" + std::to_string(port), "/", [&](error_code ec) { result = ec; });
    return d.Await(result, timeout) && !*result;
}

bool TestWsClient::Send(const std::string& text) {
    auto& d = *impl_;
    std::optional<error_code> result;
    d.ws.text(true);
    d.ws.async_write(net::buffer(text), [&](error_code ec, std::size_t) { result = ec; });
    return d.Await(result, 2s) && !*result;
}

TestWsClient::Frame TestWsClient::Read(std::chrono::milliseconds timeout) {
    auto& d = *impl_;
    Frame frame;
    std::optional<error_code> result;
    d.ws.async_read(d.buffer, [&](error_code ec, std::size_t) { result = ec; });
    if (!d.Await(result, timeout)) {
        frame.timedOut = true;
        return frame;
    }
    // Beast reports a close frame from the peer as this error, and the code the peer sent is then
    // in reason().
    if (*result == websocket::error::closed) {
        frame.closed = true;
        frame.closeCode = d.ws.reason().code;
    } else if (*result) {
        frame.error = true;
    } else {
        frame.ok = true;
        frame.text = beast::buffers_to_string(d.buffer.data());
        // async_read appends to the buffer, so without this the next frame's text would begin with
        // this one's.
        d.buffer.consume(d.buffer.size());
    }
    return frame;
}

} // namespace sandboxtest
