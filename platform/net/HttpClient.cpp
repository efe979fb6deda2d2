/*
 * Runs HTTP exchanges with libcurl, either on one worker thread or, through Perform, on the
 * caller's. Both ways fill a Transfer, call Configure, and let Finish turn curl's outcome into an
 * HttpResult. A queued Transfer passes through `incoming` under the mutex to Run, which drives it
 * on the multi handle; Complete then posts the result to MainQueue, where Deliver stores it and
 * runs the callback. The first request starts the worker and Shutdown joins it.
 */
#include "platform/net/HttpClient.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/MainQueue.h"

#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace plat {

namespace {

using Clock = std::chrono::steady_clock;

long long MsSince(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

// The local static is set up once, on the first call from whichever thread, and torn down at exit.
void EnsureCurlGlobal() { static CurlGlobal global; }

// One exchange on one easy handle, run either by the worker's multi handle or by Perform.
struct Transfer {
    HttpRequestOptions opts;
    std::shared_ptr<HttpRequest> request; // none for fire-and-forget and Perform
    // Points into the object that `request` keeps alive; null when nobody watches the count.
    std::atomic<std::int64_t>* bytesOut = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // curl holds this buffer's address and, as callback data, the Transfer's own, so a Transfer
    // must not move after Configure. The lists therefore hold pointers.
    char errbuf[CURL_ERROR_SIZE] = {};
    std::string body;
    std::int64_t received = 0;
    std::string stopReason; // set when we end the transfer ourselves
    bool headersDone = false;
    Clock::time_point started = Clock::now();
    Clock::time_point lastByte = Clock::now();

    // The easy handle goes first because it still refers to the header list.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    bool Abandoned() const { return request && request->IsAbandoned(); }

    // Returning `len` tells curl to go on; the error value ends the transfer. Each early exit sets
    // stopReason first, so that Finish reports it instead of curl's general write error.
    static size_t OnWrite(char* data, size_t size, size_t n, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const size_t len = size * n;
        t->lastByte = Clock::now();
        // Body bytes prove that the response has begun, so from here the idle time-out applies
        // instead of the response one.
        t->headersDone = true;
        if (t->Abandoned()) {
            t->stopReason = "abandoned";
            return CURL_WRITEFUNC_ERROR;
        }
        if (t->opts.onChunk) {
            if (!t->opts.onChunk(data, len)) {
                t->stopReason = "stopped by the caller";
                return CURL_WRITEFUNC_ERROR;
            }
        } else {
            // Tested before appending, so the kept body never exceeds the cap. With a cap of 100
            // and 90 bytes held, a piece of 10 is kept and one of 11 ends the transfer. Bodies
            // handed to onChunk are not capped.
            if (t->body.size() + len > t->opts.maxBodyBytes) {
                t->stopReason = "response body larger than " + std::to_string(t->opts.maxBodyBytes) + " bytes";
                return CURL_WRITEFUNC_ERROR;
            }
            t->body.append(data, len);
        }
        t->received += static_cast<std::int64_t>(len);
        // Relaxed order is enough, since readers use the number alone and the result itself
        // travels through MainQueue.
        if (t->bytesOut) t->bytesOut->store(t->received, std::memory_order_relaxed);
        return len;
    }

    static size_t OnHeader(char*, size_t size, size_t n, void* self) {
        auto* t = static_cast<Transfer*>(self);
        // The blank line ends a header block; time-outs then measure the body.
        if (size * n <= 2) {
            t->headersDone = true;
            // Restarts the idle clock; otherwise headers that took 8 s would trip a 5 s idle limit
            // before the body had a chance.
            t->lastByte = Clock::now();
        }
        return size * n;
    }

    // curl calls this often while data flows and about once a second when idle, which is the
    // granularity of our own time-outs and of an abandon.
    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        auto* t = static_cast<Transfer*>(self);
        // A non-zero return makes curl abort the transfer. This check also catches an abandon
        // while no data is arriving, when OnWrite is not called.
        if (t->Abandoned()) {
            t->stopReason = "abandoned";
            return 1;
        }
        const auto& s = t->opts;
        // Measured from the Transfer's construction, so waiting in the queue and connecting count
        // too.
        if (!t->headersDone && s.responseTimeoutMs > 0 && MsSince(t->started) > s.responseTimeoutMs) {
            t->stopReason = "no response within " + std::to_string(s.responseTimeoutMs) + " ms";
            return 1;
        }
        if (t->headersDone && s.idleTimeoutMs > 0 && MsSince(t->lastByte) > s.idleTimeoutMs) {
            t->stopReason = "no data for " + std::to_string(s.idleTimeoutMs) + " ms";
            return 1;
        }
        return 0;
    }

    bool Configure() {
        easy = curl_easy_init();
        if (!easy) return false;
        curl_easy_setopt(easy, CURLOPT_URL, opts.url.c_str());
        // Keeps curl from using signals for its time-outs, which do not suit a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errbuf);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnWrite);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
        // curl leaves progress calls off by default; without this line OnProgress would not run,
        // and neither our time-outs nor an abandon of a silent transfer would work.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        if (opts.connectTimeoutMs > 0) curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, opts.connectTimeoutMs);
        if (opts.method == HttpMethod::Head) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        if (opts.method == HttpMethod::Post) {
            // The size must be set before the copy: curl then copies exactly that many bytes,
            // where it would otherwise stop at the first zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(opts.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, opts.body.c_str());
            if (!opts.contentType.empty())
                headers = curl_slist_append(headers, ("Content-Type: " + opts.contentType).c_str());
        }
        // Both ends are inclusive: 100 and 199 give "100-199", while 100 and -1 give "100-",
        // meaning to the end.
        if (opts.rangeFrom >= 0) {
            std::string range = std::to_string(opts.rangeFrom) + "-";
            if (opts.rangeTo >= 0) range += std::to_string(opts.rangeTo);
            curl_easy_setopt(easy, CURLOPT_RANGE, range.c_str());
        }
        // curl keeps only the pointer, so the list stays in the member until the destructor.
        if (headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        return true;
    }

    // Also runs after a failed Configure, when `easy` is null and status and length keep their
    // defaults. On failure the partial body is dropped but bytesReceived still tells how much
    // came. The error text is the most specific one there is: our own reason, then curl's detailed
    // message, then its general text for the code.
    HttpResult Finish(CURLcode code) {
        HttpResult r;
        long status = 0;
        curl_off_t length = -1;
        if (easy) {
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        }
        r.status = static_cast<int>(status);
        r.contentLength = length;
        r.bytesReceived = received;
        if (code != CURLE_OK) {
            if (!stopReason.empty())
                r.error = stopReason;
            else if (errbuf[0])
                r.error = errbuf;
            else
                r.error = curl_easy_strerror(code);
        } else {
            r.body = std::move(body);
        }
        return r;
    }
};

} // namespace

// Runs on the main thread from MainQueue. The abandon test is repeated here because the request
// may be abandoned after the result was posted. The result is stored before done_ is set and the
// callback runs, so the callback sees a finished request.
void HttpRequest::Deliver(HttpResult result) {
    if (abandoned_) return;
    result_ = std::move(result);
    done_ = true;
    if (onDone_) {
        auto fn = onDone_; // the callback may drop the last owner of this request
        fn(*this);
    }
}

// The mutex guards `incoming`, `running` and `worker`. The multi handle is driven by the worker
// alone; other threads only wake it, which curl allows from any thread, and it is cleaned up after
// the worker has ended.
struct HttpClient::Impl {
    std::mutex mutex;
    std::list<std::unique_ptr<Transfer>> incoming;
    bool running = false;
    CURLM* multi = nullptr;
    std::thread worker;

    // Each round takes in new transfers, lets curl do what it can without blocking, completes
    // those that ended, then sleeps. `active` belongs to this thread and needs no lock.
    void Run() {
        std::list<std::unique_ptr<Transfer>> active;
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (!running) break;
                for (auto& t : incoming) {
                    curl_easy_setopt(t->easy, CURLOPT_PRIVATE, t.get());
                    curl_multi_add_handle(multi, t->easy);
                }
                // Moves the list nodes over and leaves `incoming` empty, so no transfer is added
                // twice.
                active.splice(active.end(), incoming);
            }
            int still = 0;
            curl_multi_perform(multi, &still);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                // Copied out because removing the handle below makes `msg` invalid.
                CURLcode code = msg->data.result;
                for (auto it = active.begin(); it != active.end(); ++it) {
                    if ((*it)->easy != msg->easy_handle) continue;
                    // The handle must leave the multi handle before the erase destroys the
                    // Transfer and cleans it up.
                    curl_multi_remove_handle(multi, (*it)->easy);
                    Complete(**it, code);
                    active.erase(it);
                    break;
                }
            }
            // Sleeps until a socket is ready, a wakeup arrives or a second passes, so transfers
            // with no traffic still get their time-outs checked.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        for (auto& t : active) curl_multi_remove_handle(multi, t->easy);
    }

    // Configure runs on the calling thread before the lock is taken. If it fails, the request
    // still completes through the usual path, so the caller gets an error result from MainQueue.
    void Enqueue(std::unique_ptr<Transfer> t) {
        if (!t->Configure()) {
            Complete(*t, CURLE_FAILED_INIT);
            return;
        }
        std::lock_guard<std::mutex> lock(mutex);
        if (!running) {
            multi = curl_multi_init();
            running = true;
            worker = std::thread([this] { Run(); });
        }
        incoming.push_back(std::move(t));
        // Cuts the worker's sleep short, so that a new request does not wait up to a second.
        curl_multi_wakeup(multi);
    }

    // Without a request there is nobody to tell, so a failure is only logged, an HTTP error status
    // included.
    static void Complete(Transfer& t, CURLcode code) {
        HttpResult result = t.Finish(code);
        if (!t.request) {
            if (!result.Succeeded())
                Log::Error("HTTP request failed: " + HttpClient::Redact(t.opts.url) + ": " +
                           (result.error.empty() ? "status " + std::to_string(result.status) : result.error));
            return;
        }
        if (t.request->IsAbandoned()) return;
        // The lambda owns a share of the request, so it stays alive until delivery even if the
        // caller has dropped the handle.
        MainQueue::Instance().Post([req = t.request, result = std::move(result)]() mutable {
            req->Deliver(std::move(result));
        });
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) { EnsureCurlGlobal(); }

HttpClient::~HttpClient() { Shutdown(); }

HttpClient& HttpClient::Instance() {
    EnsureCurlGlobal(); // constructed first, so cleaned up after the client
    static HttpClient client;
    return client;
}

std::shared_ptr<HttpRequest> HttpClient::Send(HttpRequestOptions opts) {
    // Plain new, because the constructor is private and only this friend class may call it;
    // make_shared could not.
    std::shared_ptr<HttpRequest> request(new HttpRequest);
    auto t = std::make_unique<Transfer>();
    t->opts = std::move(opts);
    t->request = request;
    t->bytesOut = &request->bytesReceived_;
    impl_->Enqueue(std::move(t));
    return request;
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url) {
    HttpRequestOptions opts;
    opts.url = std::move(url);
    return Send(std::move(opts));
}

std::shared_ptr<HttpRequest> HttpClient::Head(std::string url) {
    HttpRequestOptions opts;
    opts.url = std::move(url);
    opts.method = HttpMethod::Head;
    return Send(std::move(opts));
}

std::shared_ptr<HttpRequest> HttpClient::PostForm(std::string url, const FormFields& fields) {
    HttpRequestOptions opts;
    opts.url = std::move(url);
    opts.method = HttpMethod::Post;
    opts.body = FormEncode(fields);
    opts.contentType = "application/x-www-form-urlencoded";
    return Send(std::move(opts));
}

void HttpClient::Fire(std::string url) {
    auto t = std::make_unique<Transfer>();
    t->opts.url = std::move(url);
    impl_->Enqueue(std::move(t));
}

HttpResult HttpClient::Perform(const HttpRequestOptions& opts) {
    EnsureCurlGlobal();
    // Lives on the stack, which works because curl is finished with it when curl_easy_perform
    // returns. It has no request, so only onChunk, a time-out or the body cap can stop it from our
    // side.
    Transfer t;
    t.opts = opts;
    if (!t.Configure()) {
        HttpResult r;
        r.error = "could not create a transfer";
        return r;
    }
    return t.Finish(curl_easy_perform(t.easy));
}

std::string HttpClient::UrlEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // The unsigned type matters: a negative char would index outside `hex`. The two bytes of
    // U+00E9 become %C3%A9.
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

std::string HttpClient::FormEncode(const FormFields& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        // Each field adds at least its '=', so `out` is empty only before the first one. The
        // fields a = "1 2" and b = "" give a=1%202&b=.
        if (!out.empty()) out.push_back('&');
        out += UrlEncode(key);
        out.push_back('=');
        out += UrlEncode(value);
    }
    return out;
}

std::string HttpClient::Redact(std::string_view url) {
    // Cuts at whichever mark comes first: /a?b=1#c gives /a. With neither mark, the whole address
    // is kept.
    return std::string(url.substr(0, url.find_first_of("?#")));
}

// The thread is moved out and joined with the mutex released, because Run takes that mutex every
// round and would otherwise never see `running` change. A repeated call finds `running` false and
// returns.
void HttpClient::Shutdown() {
    std::thread worker;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        if (!impl_->running) return;
        impl_->running = false;
        curl_multi_wakeup(impl_->multi);
        worker = std::move(impl_->worker);
    }
    worker.join();
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // Transfers the worker never picked up are destroyed without a completion, so their requests
    // never become done.
    impl_->incoming.clear();
    curl_multi_cleanup(impl_->multi);
    impl_->multi = nullptr;
}

} // namespace plat
