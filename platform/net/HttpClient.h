#pragma once
#include "platform/net/HttpRequest.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

enum class HttpMethod { Get, Head, Post };

// One request. Time-outs of 0 mean "none of our own" (curl's connect default still applies).
struct HttpRequestOptions {
    std::string url; // http://, https:// or file://
    HttpMethod method = HttpMethod::Get;
    std::string body;        // POST only
    std::string contentType; // POST only
    std::int64_t rangeFrom = -1; // >= 0 asks for bytes rangeFrom..rangeTo (to the end when -1)
    std::int64_t rangeTo = -1;
    long connectTimeoutMs = 0;
    long responseTimeoutMs = 0; // until the response headers have arrived
    long idleTimeoutMs = 0;     // longest stretch with no body byte once the response began
    std::size_t maxBodyBytes = 64u << 20; // a longer body ends the request with an error
    // When set, body bytes are handed over here (on the thread doing the transfer) instead of
    // being kept; returning false stops the transfer.
    std::function<bool(const char* data, std::size_t size)> onChunk;
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

// libcurl on one worker thread. Completions reach the main thread through MainQueue. Request
// addresses may carry passwords in their query, so they are only ever logged without it.
class HttpClient {
public:
    static HttpClient& Instance();
    ~HttpClient();

    std::shared_ptr<HttpRequest> Send(HttpRequestOptions opts);
    std::shared_ptr<HttpRequest> Get(std::string url);
    std::shared_ptr<HttpRequest> Head(std::string url);
    // application/x-www-form-urlencoded body built from the fields, in order.
    std::shared_ptr<HttpRequest> PostForm(std::string url, const FormFields& fields);
    // GET whose reply nobody reads; a failure is logged.
    void Fire(std::string url);

    // Runs the request on the calling thread and blocks until it ends. For worker threads
    // (downloads); never call it on the main thread.
    static HttpResult Perform(const HttpRequestOptions& opts);

    // UTF-8 percent-encoding: every byte outside A-Z a-z 0-9 - _ . ~ becomes %XX.
    static std::string UrlEncode(std::string_view text);
    static std::string FormEncode(const FormFields& fields);
    // The address without its query and fragment, for log lines.
    static std::string Redact(std::string_view url);

    // Stops the worker; requests still running are dropped. Called at exit.
    void Shutdown();

private:
    HttpClient();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace plat
