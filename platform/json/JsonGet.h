#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// Typed reads of a parsed message. Each returns false, leaving `out` unchanged, when the value
// is missing, of another type, or does not fit (an int32 read of 2147483648 fails), so that a
// model can log and skip a bad field instead of throwing or wrapping around.
// Integers accept only JSON integers; float/double accept any JSON number.

bool AsInt32(const nlohmann::json& value, int32_t& out);
bool AsInt64(const nlohmann::json& value, int64_t& out);
bool AsFloat(const nlohmann::json& value, float& out);
bool AsDouble(const nlohmann::json& value, double& out);
bool AsBool(const nlohmann::json& value, bool& out);
bool AsString(const nlohmann::json& value, std::string& out);

// Member `key` of object `object` (false too when `object` is not an object).
bool GetInt32(const nlohmann::json& object, std::string_view key, int32_t& out);
bool GetInt64(const nlohmann::json& object, std::string_view key, int64_t& out);
bool GetFloat(const nlohmann::json& object, std::string_view key, float& out);
bool GetDouble(const nlohmann::json& object, std::string_view key, double& out);
bool GetBool(const nlohmann::json& object, std::string_view key, bool& out);
bool GetString(const nlohmann::json& object, std::string_view key, std::string& out);
// The member when it is an array / an object, else nullptr.
const nlohmann::json* GetArray(const nlohmann::json& object, std::string_view key);
const nlohmann::json* GetObject(const nlohmann::json& object, std::string_view key);
// The member of any type, or nullptr.
const nlohmann::json* GetMember(const nlohmann::json& object, std::string_view key);

} // namespace plat
