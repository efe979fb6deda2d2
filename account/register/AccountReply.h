#pragma once
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace plat {
class HttpRequest;
}

// One answer of the account server: the transport error, or the JSON object of the body (none
// when the body is not an object). Replies carry passwords: never log one.
struct AccountReply {
    std::string error;
    std::shared_ptr<const nlohmann::json> body;

    static AccountReply Read(const plat::HttpRequest& request);
    bool IsObject() const { return body != nullptr; }
    // A text field ("" when missing or not text).
    std::string Text(const char* key) const;
    std::string Code() const { return Text("code"); }
    std::string State() const { return Text("state"); }
};
