/*
 * Reads typed fields out of a JSON message for the models. The reads by type go through one of two
 * templates, which look the key up with plat::GetMember and convert the value with the plat::As
 * function given as a template argument. The templates differ in what a missing or null key means,
 * and a failed conversion ends in Fail, which throws MessageError with the key and the wanted type
 * in its text.
 */
#include "core/MsgReader.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonGet.h"

namespace {
template <class T, bool (*As)(const nlohmann::json&, T&)>
std::optional<T> Optional(const nlohmann::json& msg, std::string_view key, std::string_view want) {
    // Missing and null give the same nullopt, so a caller that must tell them apart has to look at
    // msg() itself.
    const nlohmann::json* v = plat::GetMember(msg, key);
    if (!v || v->is_null()) return std::nullopt;
    T out{};
    // Fail does not return, so the line after it runs only when As has filled out.
    if (!As(*v, out)) MsgReader::Fail(key, want);
    return out;
}

template <class T, bool (*As)(const nlohmann::json&, T&)>
T Required(const nlohmann::json& msg, std::string_view key, std::string_view want) {
    const nlohmann::json* v = plat::GetMember(msg, key);
    // Only absence is caught here. A key that holds null goes on to As like any other value,
    // unlike in Optional.
    if (!v) throw MessageError("field \"" + std::string(key) + "\" missing");
    T out{};
    if (!As(*v, out)) MsgReader::Fail(key, want);
    return out;
}
} // namespace

void MsgReader::Fail(std::string_view key, std::string_view want) {
    throw MessageError("field \"" + std::string(key) + "\" is not " + std::string(want));
}

int32_t MsgReader::Int32(std::string_view key) const {
    return Required<int32_t, plat::AsInt32>(msg_, key, "a 32-bit integer");
}
int64_t MsgReader::Int64(std::string_view key) const {
    return Required<int64_t, plat::AsInt64>(msg_, key, "a 64-bit integer");
}
bool MsgReader::Bool(std::string_view key) const { return Required<bool, plat::AsBool>(msg_, key, "a flag"); }
std::string MsgReader::String(std::string_view key) const {
    return Required<std::string, plat::AsString>(msg_, key, "a text");
}

std::optional<int32_t> MsgReader::OptInt32(std::string_view key) const {
    return Optional<int32_t, plat::AsInt32>(msg_, key, "a 32-bit integer");
}
std::optional<int64_t> MsgReader::OptInt64(std::string_view key) const {
    return Optional<int64_t, plat::AsInt64>(msg_, key, "a 64-bit integer");
}
std::optional<bool> MsgReader::OptBool(std::string_view key) const {
    return Optional<bool, plat::AsBool>(msg_, key, "a flag");
}
std::optional<std::string> MsgReader::OptString(std::string_view key) const {
    return Optional<std::string, plat::AsString>(msg_, key, "a text");
}

bool MsgReader::Has(std::string_view key) const {
    const nlohmann::json* v = plat::GetMember(msg_, key);
    return v && !v->is_null();
}
