/*
 * Turns a finished request, or JSON already parsed, into one body that handlers can query without
 * exceptions. Every getter goes through Field or checks for an object first, so a failed request,
 * a body that is no JSON and a missing key all come out as "nothing".
 */
#include "account/login/LoginReply.h"

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/json/JsonGet.h"
#include "platform/net/HttpRequest.h"
#include "platform/runtime/Log.h"

LoginReply::LoginReply(const plat::HttpRequest& request) : body_(std::make_unique<nlohmann::json>()) {
    if (!request.Error().empty()) {
        error = request.Error();
        return;
    }
    // Status 0 is let through, as a request without an HTTP status; 204 passes, 304 is an error.
    if (request.Status() != 0 && (request.Status() < 200 || request.Status() >= 300)) {
        error = "HTTP " + std::to_string(request.Status());
        return;
    }
    *body_ = nlohmann::json::parse(request.Body(), nullptr, false);
    // A failed parse yields a discarded value; null replaces it so that Body() hands out ordinary
    // JSON.
    if (body_->is_discarded()) *body_ = nullptr;
}

LoginReply::LoginReply(const nlohmann::json& parsed) : body_(std::make_unique<nlohmann::json>(parsed)) {}
// Defined here because unique_ptr needs the complete json type to delete it, and the header only
// declares it.
LoginReply::~LoginReply() = default;

bool LoginReply::IsObject() const { return body_->is_object(); }

bool LoginReply::Has(const char* key) const {
    // contains must come first: operator[] on this body would insert a missing key.
    return body_->is_object() && body_->contains(key) && !(*body_)[key].is_null();
}

const nlohmann::json& LoginReply::Field(const char* key) const {
    // Static, so the returned reference outlives the call; a found field lives only as long as the
    // reply.
    static const nlohmann::json none;
    if (!body_->is_object()) return none;
    auto it = body_->find(key);
    return it == body_->end() ? none : *it;
}

std::optional<std::string> LoginReply::Text(const char* key) const {
    const nlohmann::json& v = Field(key);
    if (!v.is_string()) return std::nullopt;
    return v.get<std::string>();
}

std::optional<int64_t> LoginReply::Int(const char* key) const {
    const nlohmann::json& v = Field(key);
    // A number beyond 64 bits is none, as a text beyond them is: neither wraps.
    if (int64_t n = 0; plat::AsInt64(v, n)) return n;
    if (v.is_number_integer()) return std::nullopt;
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The upper bound is 2^63 itself and excluded, as int64_t ends one below it. NaN fails
        // both comparisons. The cast cuts towards zero: 3.9 gives 3.
        if (d >= -9223372036854775808.0 && d < 9223372036854775808.0) return int64_t(d);
        return std::nullopt;
    }
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        int64_t out = 0;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        // The whole text must be the number: "12" gives 12, "12a" and "" give none.
        if (ec == std::errc() && p == s.data() + s.size() && !s.empty()) return out;
    }
    return std::nullopt;
}

std::optional<int32_t> LoginReply::Int32(const char* key) const {
    const std::optional<int64_t> n = Int(key);
    if (!n) return std::nullopt;
    if (*n < INT32_MIN || *n > INT32_MAX) {
        plat::Log::Error(std::string("Account reply: \"") + key + "\" beyond 32 bits, read as missing");
        return std::nullopt;
    }
    return int32_t(*n);
}

std::optional<LoginReply::Account> LoginReply::AccountOf(bool withLoginName) const {
    auto userName = Text("userName");
    auto passWord = Text("passWord");
    auto loginName = Text("loginName");
    if (!userName || !passWord || (withLoginName && !loginName)) return std::nullopt;
    // A missing login name gets this far only when the caller did not ask for one, and is then
    // empty.
    return Account{std::move(*userName), loginName.value_or(std::string()), std::move(*passWord)};
}
