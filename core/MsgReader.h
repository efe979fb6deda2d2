#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// A server message that a model cannot take: a field missing, of another type, or too wide for
// the model's field. The router logs it with the message's pd and skips the whole message.
class MessageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Typed reads of one server message for a model. A required read of a missing or ill-typed key
// throws MessageError naming the key; an optional read gives nullopt for a key that is missing
// or null, and throws when the key holds another type. Models read into a fresh record and
// keep it only when every read passed, so a rejected message changes nothing.
class MsgReader {
public:
    explicit MsgReader(const nlohmann::json& msg) : msg_(msg) {}

    int32_t Int32(std::string_view key) const;
    int64_t Int64(std::string_view key) const;
    bool Bool(std::string_view key) const;
    std::string String(std::string_view key) const;

    std::optional<int32_t> OptInt32(std::string_view key) const;
    std::optional<int64_t> OptInt64(std::string_view key) const;
    std::optional<bool> OptBool(std::string_view key) const;
    std::optional<std::string> OptString(std::string_view key) const;

    // Whether the key exists and is not null.
    bool Has(std::string_view key) const;
    const nlohmann::json& msg() const { return msg_; }

    [[noreturn]] static void Fail(std::string_view key, std::string_view want);

private:
    const nlohmann::json& msg_;
};
