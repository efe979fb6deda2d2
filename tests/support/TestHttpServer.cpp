/*
 * Answers HTTP requests on loopback connections, with replies a test can hold back. Serve handles
 * one connection on a thread of server_, reading requests in a loop until an error, a stop or a
 * request without keep-alive. The test thread steers it through counters and flags guarded by
 * mutex_, and each change a waiting reply depends on is announced through changed_. Plain replies
 * share the sending code at the end of the loop, while the chunked one writes itself.
 */
#include "support/TestHttpServer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <charconv>

namespace testsupport {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// Parses "bytes=a-b" or "bytes=a-" against a body of `size` bytes.
bool ParseRange(const std::string& header, std::size_t size, std::size_t& from, std::size_t& to) {
    const std::string prefix = "bytes=";
    if (header.compare(0, prefix.size(), prefix) != 0) return false;
    std::string opts = header.substr(prefix.size());
    auto dash = opts.find('-');
    // A suffix range such as "bytes=-5" is refused here, because the dash comes first.
    if (dash == std::string::npos || dash == 0) return false;
    std::from_chars(opts.data(), opts.data() + dash, from);
    to = size - 1;
    if (dash + 1 < opts.size()) std::from_chars(opts.data() + dash + 1, opts.data() + opts.size(), to);
    // The end is inclusive and clamped: for 5000 bytes, "bytes=4990-" and "bytes=4990-9999" both
    // give 4990 to 4999.
    if (to >= size) to = size - 1;
    return from <= to;
}

} // namespace

TestHttpServer::TestHttpServer() : server_([this](int fd) { Serve(fd); }) {}

TestHttpServer::~TestHttpServer() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Wakes replies that are still waiting. The lock is released when this body ends, before
    // server_ is destroyed, so those threads can take the mutex and finish.
    stopping_ = true;
    changed_.notify_all();
}

std::string TestHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(Port()) + path;
}

const std::string& TestHttpServer::Payload() {
    static const std::string bytes = [] {
        std::string b(5000, '\0');
        // The values run 3, 10, 17 and so on, and repeat only every 251 bytes, so a range cut at a
        // slightly wrong offset differs from the expected bytes.
        for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<char>((i * 7 + 3) % 251);
        return b;
    }();
    return bytes;
}

void TestHttpServer::ReleaseSlow() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Releases add up and are never reset, so one made before the request arrives still counts.
    ++slowReleases_;
    changed_.notify_all();
}

void TestHttpServer::ReleaseHold() {
    std::lock_guard<std::mutex> lock(mutex_);
    holdReleased_ = true;
    changed_.notify_all();
}

int TestHttpServer::HoldRequestsSeen() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return holdRequests_;
}

int TestHttpServer::HoldRepliesSent() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return holdReplies_;
}

void TestHttpServer::Serve(int fd) {
    asio::io_context ctx;
    // The socket takes ownership of fd and closes it when Serve returns.
    tcp::socket socket(ctx, tcp::v4(), fd);
    // Lives outside the loop because a read may also fetch the start of the next request, which
    // must be kept for the next pass.
    beast::flat_buffer buffer;
    beast::error_code ec;
    for (;;) {
        http::request<http::string_body> req;
        http::read(socket, buffer, req, ec);
        if (ec) break;
        http::response<http::string_body> res{http::status::ok, req.version()};
        res.keep_alive(req.keep_alive());
        const std::string target(req.target());

        if (target == "/slow") {
            http::response<http::empty_body> head{http::status::ok, req.version()};
            head.chunked(true);
            http::response_serializer<http::empty_body> sr{head};
            http::write_header(socket, sr, ec);
            for (int i = 0; i < kSlowChunks && !ec; ++i) {
                {
                    std::unique_lock<std::mutex> lock(mutex_);
                    // Chunk 0 passes at once, chunk 1 needs one release and chunk 2 needs two. The
                    // lock ends with this block, so a slow write never blocks the test's calls.
                    changed_.wait(lock, [&] { return stopping_ || slowReleases_ >= i; });
                    if (stopping_) break;
                }
                std::string chunk(kSlowChunkSize, static_cast<char>('a' + i));
                asio::write(socket, http::make_chunk(asio::buffer(chunk)), ec);
            }
            if (!ec) asio::write(socket, http::make_chunk_last(), ec);
            if (ec || !req.keep_alive()) break;
            continue;
        }

        if (target == "/text") {
            res.body() = "hello, world";
        } else if (target == "/hold") {
            std::unique_lock<std::mutex> lock(mutex_);
            // Counted before the wait, so a test can see that the request has arrived while its
            // reply is still held.
            ++holdRequests_;
            changed_.wait(lock, [&] { return stopping_ || holdReleased_; });
            // Leaves the connection loop, closing the socket without a reply.
            if (stopping_) break;
            res.body() = "late reply";
        } else if (target == "/echo" && req.method() == http::verb::post) {
            res.body() = std::string(req[http::field::content_type]) + "|" + req.body();
        } else if (target == "/bytes") {
            const std::string& all = Payload();
            // Without a Range header these defaults select the whole payload.
            std::size_t from = 0, to = all.size() - 1;
            auto range = req.find(http::field::range);
            if (range != req.end() && ParseRange(std::string(range->value()), all.size(), from, to)) {
                res.result(http::status::partial_content);
                res.set(http::field::content_range, "bytes " + std::to_string(from) + "-" +
                                                        std::to_string(to) + "/" + std::to_string(all.size()));
            }
            // Both ends are inclusive, hence the + 1: "bytes=10-19" sends 10 bytes.
            res.body() = all.substr(from, to - from + 1);
        } else {
            res.result(http::status::not_found);
            res.body() = "no such page";
        }
        // Sets Content-Length from the body, so it must follow every change to the body and
        // precede the header copy for HEAD.
        res.prepare_payload();
        if (req.method() == http::verb::head) {
            http::response<http::empty_body> head{res.result(), res.version()};
            // A HEAD reply carries the same headers, including the length, but no body; body bytes
            // would be read as the start of the next reply.
            head.base() = res.base();
            head.keep_alive(req.keep_alive());
            http::write(socket, head, ec);
        } else {
            http::write(socket, res, ec);
        }
        if (target == "/hold") {
            std::lock_guard<std::mutex> lock(mutex_);
            // Raised only after the write has returned, so a test waiting on the count knows the
            // sending is over.
            ++holdReplies_;
        }
        if (ec || !req.keep_alive()) break;
    }
}

} // namespace testsupport

