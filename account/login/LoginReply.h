#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace plat {
class HttpRequest;
}

// Every account-server reply as its handlers read it (sign-in, registration, guest, SMS codes,
// password reset, deletion): the error text of a failed request, or the parsed body (null when
// it is no JSON). An HTTP error status counts as a failed request, "HTTP nnn", whatever body came
// with it. Getters give nothing for a missing or mistyped field, so a damaged reply ends its
// handling quietly instead of throwing. Replies carry passwords: never log one.
class LoginReply {
public:
    explicit LoginReply(const plat::HttpRequest& request);
    explicit LoginReply(const nlohmann::json& parsed);
    ~LoginReply();

    bool IsObject() const;
    const nlohmann::json& Body() const { return *body_; }
    std::string Code() const { return Text("code").value_or(""); }
    std::string State() const { return Text("state").value_or(""); }
    std::optional<std::string> Text(const char* key) const;
    // A number, or a text holding one.
    std::optional<int64_t> Int(const char* key) const;
    // The same for a 32-bit field: a number that does not fit is none (logged), never wrapped.
    std::optional<int32_t> Int32(const char* key) const;
    bool Has(const char* key) const;
    // The field itself (null when missing).
    const nlohmann::json& Field(const char* key) const;

    // The account a sign-in or registration reply names; none when its user name or password
    // (or, when asked for, its login name) is missing or not text.
    struct Account {
        std::string userName, loginName, passWord;
    };
    std::optional<Account> AccountOf(bool withLoginName = true) const;

    std::string error;

private:
    std::unique_ptr<nlohmann::json> body_;
};
