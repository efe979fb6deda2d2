#pragma once
#include <string>

namespace sandboxtest {

// A raw HTTP response split into status, headers and body.
struct HttpReplyText {
    int status = 0;
    std::string headers; // lower-cased header block
    std::string body;
    bool complete = false; // the header block ended

    static HttpReplyText Parse(const std::string& raw);
    // The value of a header (name in lower case), empty when absent.
    std::string Header(const std::string& name) const;
};

} // namespace sandboxtest
