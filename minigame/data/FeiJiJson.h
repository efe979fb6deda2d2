#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Per-key reads of the aeroplane message (pd 2004). Unlike the core's MsgReader, one bad key
// never rejects the whole message: a key that is missing or null reads nothing, a key of the
// wrong type (or too wide for its field) is logged with its place and skipped, and the caller
// applies the rest.
namespace FeiJiJson {

// Each returns whether `out` was set.
bool Int(const nlohmann::json& obj, std::string_view key, int32_t& out, std::string_view where);
bool Int64(const nlohmann::json& obj, std::string_view key, int64_t& out, std::string_view where);
bool Bool(const nlohmann::json& obj, std::string_view key, bool& out, std::string_view where);
bool Text(const nlohmann::json& obj, std::string_view key, std::string& out, std::string_view where);
// An array of ints replaces `out` (elements that are no int are logged and left out); null or
// a missing key keeps it.
bool IntList(const nlohmann::json& obj, std::string_view key, std::vector<int32_t>& out, std::string_view where);

void LogBad(std::string_view where, std::string_view key, std::string_view want);

} // namespace FeiJiJson
