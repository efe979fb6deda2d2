/*
 * Splits a raw HTTP/1.1 response at its first blank line and finds header values by plain text
 * search.
 */
#include "HttpReplyText.h"

#include <algorithm>
#include <cctype>

namespace sandboxtest {

HttpReplyText HttpReplyText::Parse(const std::string& raw) {
    HttpReplyText r;
    auto end = raw.find("\r\n\r\n");
    if (end == std::string::npos || raw.rfind("HTTP/1.1 ", 0) != 0) return r;
    r.complete = true;
    r.status = std::stoi(raw.substr(9, 3));
    // The cut keeps the last header's CRLF, so Header finds a line end after the last value too.
    r.headers = raw.substr(0, end + 2);
    std::transform(r.headers.begin(), r.headers.end(), r.headers.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    r.body = raw.substr(end + 4);
    return r;
}

std::string HttpReplyText::Header(const std::string& name) const {
    auto at = headers.find("\r\n" + name + ": ");
    if (at == std::string::npos) return {};
    at += name.size() + 4;
    return headers.substr(at, headers.find("\r\n", at) - at);
}

} // namespace sandboxtest
