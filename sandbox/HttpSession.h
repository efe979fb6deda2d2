#pragma once
#include "sandbox/SandboxConfig.h"

#include <cstddef>
#include <functional>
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

using HttpHandler = std::function<HttpReply(const HttpRequest&)>;

// Serves one accepted HTTP/1.1 connection: parses requests and writes each reply as the handler
// returns it, keeping the connection open between requests. The handler runs on the network
// thread. `name` prefixes the log lines.
void StartHttpSession(boost::asio::io_context& io, int nativeSocket, const std::string& name,
                      const HttpHandler& handler);

} // namespace sandbox
