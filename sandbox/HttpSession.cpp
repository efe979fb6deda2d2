#include "sandbox/HttpSession.h"

#include "platform/runtime/Log.h"

#include <algorithm>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <optional>

namespace sandbox {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using boost::system::error_code;

constexpr std::size_t kHeaderLimit = 16 * 1024;
constexpr std::size_t kBodyLimit = 64 * 1024;

std::string HeaderText(const HttpReply& reply, bool keepAlive) {
    std::string reason(http::obsolete_reason(http::int_to_status(static_cast<unsigned>(reply.status))));
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason + "\r\n";
    for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
    out += "Content-Length: " + std::to_string(reply.contentLength) + "\r\n";
    out += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    out += "\r\n";
    return out;
}

class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(tcp::socket socket, std::string name, HttpHandler handler)
        : socket_(std::move(socket)), timer_(socket_.get_executor()), name_(std::move(name)),
          handler_(std::move(handler)) {}

    void Start() { ReadRequest(); }

private:
    void ReadRequest() {
        parser_.emplace();
        parser_->header_limit(kHeaderLimit);
        parser_->body_limit(kBodyLimit);
        http::async_read(socket_, buffer_, *parser_, [self = shared_from_this()](error_code ec, std::size_t) {
            self->OnRequest(ec);
        });
    }

    void OnRequest(error_code ec) {
        if (ec == http::error::end_of_stream || ec == net::error::eof || ec == net::error::operation_aborted ||
            ec == net::error::connection_reset) {
            Shut(false);
            return;
        }
        if (ec) {
            plat::Log::Error("sandbox " + name_ + ": malformed request (" + ec.message() + "); answering 400");
            header_ = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            net::async_write(socket_, net::buffer(header_),
                             [self = shared_from_this()](error_code, std::size_t) { self->Shut(false); });
            return;
        }
        const auto& msg = parser_->get();
        HttpRequest request;
        request.method = std::string(msg.method_string());
        request.target = std::string(msg.target());
        const auto q = request.target.find('?');
        request.path = request.target.substr(0, q);
        request.query = q == std::string::npos ? "" : request.target.substr(q + 1);
        if (auto it = msg.find(http::field::range); it != msg.end()) request.range = std::string(it->value());
        keepAlive_ = msg.keep_alive();
        try {
            reply_ = handler_(request);
        } catch (const std::exception& e) {
            plat::Log::Error("sandbox " + name_ + ": handler failed for " + request.path + ": " + e.what());
            reply_ = HttpReply{};
            reply_.status = 500;
        }
        const auto& d = reply_.delivery;
        if (d.dropAfter == 0) {
            Shut(true);
            return;
        }
        if (d.dropAfter > 0) keepAlive_ = false;
        limit_ = reply_.sendBody ? reply_.body.size() : 0;
        if (d.dropAfter > 0) limit_ = std::min<std::size_t>(limit_, static_cast<std::size_t>(d.dropAfter));
        stalled_ = false;
        header_ = HeaderText(reply_, keepAlive_);
        net::async_write(socket_, net::buffer(header_), [self = shared_from_this()](error_code ec, std::size_t) {
            if (ec) return self->Shut(true);
            self->WriteBody(0);
        });
    }

    void WriteBody(std::size_t offset) {
        const auto& d = reply_.delivery;
        if (offset >= limit_) {
            if (d.dropAfter >= 0 || !keepAlive_) return Shut(false);
            return ReadRequest();
        }
        std::size_t end = limit_;
        const bool stallDue = d.stallSeconds > 0 && !stalled_ && d.stallAfter < limit_;
        if (stallDue) {
            if (offset >= d.stallAfter) {
                stalled_ = true;
                return Wait(d.stallSeconds, offset);
            }
            end = std::min(end, d.stallAfter);
        }
        std::size_t chunk = 0;
        if (d.bytesPerSecond > 0) {
            chunk = std::max<std::size_t>(1, d.bytesPerSecond / 20);
            end = std::min(end, offset + chunk);
        }
        net::async_write(socket_, net::buffer(reply_.body.data() + offset, end - offset),
                         [self = shared_from_this(), end, chunk](error_code ec, std::size_t) {
                             if (ec) return self->Shut(true);
                             if (chunk == 0) return self->WriteBody(end);
                             self->Wait(static_cast<double>(chunk) / self->reply_.delivery.bytesPerSecond, end);
                         });
    }

    void Wait(double seconds, std::size_t offset) {
        timer_.expires_after(std::chrono::microseconds(static_cast<long long>(seconds * 1e6)));
        timer_.async_wait([self = shared_from_this(), offset](error_code ec) {
            if (ec) return self->Shut(true);
            self->WriteBody(offset);
        });
    }

    // Ends the connection: abrupt drops skip the orderly shutdown of the sending side.
    void Shut(bool abrupt) {
        error_code ignored;
        if (!abrupt) socket_.shutdown(tcp::socket::shutdown_send, ignored);
        socket_.close(ignored);
    }

    tcp::socket socket_;
    net::steady_timer timer_;
    std::string name_;
    HttpHandler handler_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    HttpReply reply_;
    std::string header_;
    std::size_t limit_ = 0;
    bool keepAlive_ = false;
    bool stalled_ = false;
};

} // namespace

void StartHttpSession(net::io_context& io, int nativeSocket, const std::string& name, const HttpHandler& handler) {
    std::make_shared<HttpSession>(tcp::socket(io, tcp::v4(), nativeSocket), name, handler)->Start();
}

} // namespace sandbox
