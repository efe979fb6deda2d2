/*
 * Answers HTTP GET and HEAD requests from a folder tree. Handle decodes the path, refuses a
 * malformed one, takes a scripted fault for it, reads the whole file into memory, fills in port
 * numbers and then cuts out the requested byte range. The order matters: faults are keyed by the
 * decoded path, and ranges count the bytes after the port text is in place. One mutex guards the
 * faults and both ports, so they can change while requests are served.
 */
#include "sandbox/ContentServer.h"

#include "platform/runtime/Log.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>

namespace sandbox {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> PercentDecode(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out.push_back(in[i]);
            continue;
        }
        // A '%' needs two characters after it. For "%4" i + 2 equals the size, 2, and the whole
        // path is refused; "%41" has size 3 and becomes "A".
        if (i + 2 >= in.size()) return std::nullopt;
        int value = 0;
        auto [p, ec] = std::from_chars(in.data() + i + 1, in.data() + i + 3, value, 16);
        if (ec != std::errc() || p != in.data() + i + 3) return std::nullopt;
        out.push_back(static_cast<char>(value));
        i += 2;
    }
    return out;
}

// A request path that stays inside the served folder: absolute, no "." or ".." segment, no
// backslash or NUL. Returns the relative part.
std::optional<std::string> SafeRelative(const std::string& path) {
    if (path.empty() || path[0] != '/') return std::nullopt;
    // The path is already decoded here, so a NUL can arrive as "%00".
    if (path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) return std::nullopt;
    std::size_t start = 1;
    // Empty segments pass: "/" gives an empty relative path, and "//x" gives "/x", which Handle's
    // check of the canonical path has to deal with.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string segment = path.substr(start, end - start);
        if (segment == "." || segment == "..") return std::nullopt;
        start = end + 1;
    }
    return path.substr(1);
}

// The comparison is case-sensitive, so "a.TXT" goes out as application/octet-stream.
std::string ContentType(const std::string& path) {
    auto ext = fs::path(path).extension().string();
    if (ext == ".txt") return "text/plain; charset=utf-8";
    if (ext == ".csv") return "text/csv; charset=utf-8";
    if (ext == ".html") return "text/html; charset=utf-8";
    if (ext == ".json") return "application/json";
    return "application/octet-stream";
}

std::optional<std::size_t> ParseNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::size_t value = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12a" stops at the "a" and is refused, as is a value
    // too large for size_t.
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return value;
}

struct Range {
    bool valid = false;        // a single byte range we understood
    bool satisfiable = false;
    std::size_t first = 0, last = 0;
};

// One "bytes=a-b", "bytes=a-" or "bytes=-n" range. Anything else is ignored and the whole file
// is served, as a server may do with ranges it does not support.
Range ParseRange(const std::string& header, std::size_t size) {
    Range r;
    const std::string prefix = "bytes=";
    if (header.rfind(prefix, 0) != 0) return r;
    std::string bytes = header.substr(prefix.size());
    if (bytes.find(',') != std::string::npos) return r;
    auto dash = bytes.find('-');
    if (dash == std::string::npos) return r;
    auto a = ParseNumber(bytes.substr(0, dash));
    auto b = ParseNumber(bytes.substr(dash + 1));
    if (!a && !b) return r;
    if (!a) { // suffix: the last n bytes
        r.valid = true;
        // "bytes=-0" and a suffix of an empty file name no bytes. Returning here also keeps size -
        // 1 below from wrapping around at size 0.
        if (*b == 0 || size == 0) return r;
        r.satisfiable = true;
        // With size 1000, "bytes=-200" gives 800 to 999; a suffix of 1000 or more gives the whole
        // file.
        r.first = *b >= size ? 0 : size - *b;
        r.last = size - 1;
        return r;
    }
    if (b && *b < *a) return r;
    r.valid = true;
    // An empty file always ends here, so size - 1 below cannot wrap around.
    if (*a >= size) return r;
    r.satisfiable = true;
    r.first = *a;
    // Both ends are inclusive, and an end past the file is cut back: with size 1000,
    // "bytes=900-2000" gives 900 to 999.
    r.last = b ? std::min(*b, size - 1) : size - 1;
    return r;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not expanded again. The searched text must not be empty, or the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

HttpReply Plain(int status, std::string text) {
    HttpReply reply;
    reply.status = status;
    reply.headers.emplace_back("Content-Type", "text/plain; charset=utf-8");
    reply.body = std::move(text);
    reply.contentLength = reply.body.size();
    return reply;
}

} // namespace

ContentServer::ContentServer(std::string root, std::map<std::string, ContentFault> faults)
    : faults_(std::move(faults)) {
    std::error_code ec;
    auto canonical = fs::weakly_canonical(fs::absolute(root, ec), ec);
    // Handle compares canonical file paths with root_ plus one "/", so root_ must have its links
    // resolved and no slash at its end.
    root_ = canonical.string();
    while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

// Replaces a fault already set for the path, including its remaining uses. The key is the decoded
// path with its leading slash, as Handle looks it up.
void ContentServer::SetFault(const std::string& path, const ContentFault& fault) {
    std::lock_guard<std::mutex> lock(mutex_);
    faults_[path] = fault;
}

// Until this is called, "$gamePort" is replaced by 0.
void ContentServer::SetGamePort(std::uint16_t port) {
    std::lock_guard<std::mutex> lock(mutex_);
    gamePort_ = port;
}

void ContentServer::SetContentPort(std::uint16_t port) {
    std::lock_guard<std::mutex> lock(mutex_);
    contentPort_ = port;
}

void ContentServer::ClearFault(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    faults_.erase(path);
}

bool ContentServer::TakeFault(const std::string& path, ContentFault& fault) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = faults_.find(path);
    if (it == faults_.end()) return false;
    fault = it->second;
    // A positive count is used up and the entry then removed: with times 2, the second request
    // erases it. A count of 0 or less stays until ClearFault or SetFault.
    if (it->second.times > 0 && --it->second.times == 0) faults_.erase(it);
    return true;
}

HttpReply ContentServer::Handle(const HttpRequest& request) {
    const bool head = request.method == "HEAD";
    // Turns a finished reply into its HEAD form. contentLength was set from the body beforehand
    // and is kept, so HEAD reports the length GET would send.
    auto finish = [&](HttpReply reply) {
        if (head) {
            reply.sendBody = false;
            reply.body.clear();
        }
        return reply;
    };
    if (request.method != "GET" && !head) {
        auto reply = Plain(405, "only GET and HEAD\n");
        reply.headers.emplace_back("Allow", "GET, HEAD");
        return reply;
    }
    // Decoding comes before the segment check, so that "%2e%2e" is seen as "..". A failure of
    // either step gives the same 400.
    auto path = PercentDecode(request.path);
    auto relative = path ? SafeRelative(*path) : std::nullopt;
    if (!relative) {
        plat::Log::Error("sandbox content: refused path outside the content folder: " + request.path);
        return finish(Plain(400, "bad path\n"));
    }
    ContentFault fault;
    // Taken before the file is looked up, so a scripted status also works for a path without a
    // file. A fault with status 0 lets the file be served and shapes only its delivery.
    const bool faulty = TakeFault(*path, fault);
    if (faulty && fault.status != 0) {
        plat::Log::Info("sandbox content: " + *path + " -> scripted status " + std::to_string(fault.status));
        auto reply = finish(Plain(fault.status, "scripted failure\n"));
        reply.delivery = fault;
        return reply;
    }

    std::error_code ec;
    fs::path file = fs::path(root_) / *relative;
    // The textual check cannot see symbolic links, and a relative part that begins with "/"
    // replaces root_ when joined. The resolved path is therefore compared with the root again; the
    // slash in the prefix keeps a sibling such as "/data2" from matching the root "/data".
    auto canonical = fs::weakly_canonical(file, ec);
    const std::string inside = root_ + "/";
    if (ec || canonical.string().rfind(inside, 0) != 0 || !fs::is_regular_file(canonical, ec)) {
        plat::Log::Info("sandbox content: " + *path + " -> 404");
        return finish(Plain(404, "not found\n"));
    }
    std::ifstream in(canonical, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Catches a file that could not be opened: the stream then has failbit set but not eofbit.
    if (!in.good() && !in.eof()) {
        plat::Log::Error("sandbox content: cannot read " + canonical.string());
        return finish(Plain(500, "read error\n"));
    }

    // The added slash lets a ServerList folder directly under the root match too.
    if (("/" + *relative).find("/ServerList/") != std::string::npos) {
        std::uint16_t port;
        {
            // The port is copied under the lock, and the text replaced without holding it.
            std::lock_guard<std::mutex> lock(mutex_);
            port = gamePort_;
        }
        ReplaceAll(data, "$gamePort", std::to_string(port));
    }
    // The privacy texts link to pages of this server.
    if (("/" + *relative).find("/privaterule/") != std::string::npos) {
        std::uint16_t port;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            port = contentPort_;
        }
        ReplaceAll(data, "$contentPort", std::to_string(port));
    }

    HttpReply reply;
    reply.headers.emplace_back("Content-Type", ContentType(*path));
    reply.headers.emplace_back("Accept-Ranges", "bytes");
    // Taken after the replacements, because the ranges and the total in Content-Range must
    // describe the text actually sent.
    const std::size_t size = data.size();
    if (!request.range.empty()) {
        Range range = ParseRange(request.range, size);
        if (range.valid && !range.satisfiable) {
            auto refused = Plain(416, "range not satisfiable\n");
            refused.headers.emplace_back("Content-Range", "bytes */" + std::to_string(size));
            return finish(refused);
        }
        // A header that ParseRange did not accept falls through, and the whole file is sent.
        if (range.valid) {
            reply.status = 206;
            reply.headers.emplace_back("Content-Range", "bytes " + std::to_string(range.first) + "-" +
                                                            std::to_string(range.last) + "/" + std::to_string(size));
            // The last position is inclusive, hence the + 1: "bytes=0-99" gives 100 bytes.
            data = data.substr(range.first, range.last - range.first + 1);
        }
    }
    reply.body = std::move(data);
    reply.contentLength = reply.body.size();
    if (faulty) reply.delivery = fault;
    plat::Log::Info("sandbox content: " + *path + " -> " + std::to_string(reply.status));
    return finish(reply);
}

} // namespace sandbox
