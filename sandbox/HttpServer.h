#pragma once
#include "sandbox/SandboxConfig.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace boost::asio {
class io_context;
}

namespace sandbox {

struct HttpRequest {
    std::string method;  // "GET", "HEAD", ...
    std::string target;  // as sent: path and query
    std::string path;    // target before "?", still percent-encoded
    std::string query;   // after "?", empty when none
    std::string range;   // the Range header, empty when none
};

struct HttpReply {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::size_t contentLength = 0; // told in the header; equals body.size() except for HEAD
    bool sendBody = true;          // false for HEAD
    ContentFault delivery;         // stall, trickle and drop; the status field is not used here
};

// A loopback HTTP/1.1 listener. Parses requests and writes each reply as the handler returns
// it, keeping the connection open between requests. Handlers run on the network thread.
class HttpServer {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    HttpServer(boost::asio::io_context& io, std::string name, Handler handler);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds 127.0.0.1:port (0: any free port) and starts accepting. Returns the bound port, or 0
    // with a reason.
    std::uint16_t Listen(std::uint16_t port, std::string* error);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace sandbox
