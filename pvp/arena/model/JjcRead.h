#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

// Lenient reads of the arena message: a key of the wrong type is logged with the pd and leaves
// the field at its default, so one bad key never costs the player the rest of the arena.
namespace JjcRead {
void Int(const nlohmann::json& msg, const char* key, int32_t& out);
void Long(const nlohmann::json& msg, const char* key, int64_t& out);
void Flag(const nlohmann::json& msg, const char* key, bool& out);
void Text(const nlohmann::json& msg, const char* key, std::string& out);
// The array under `key`, or none (logged when the key holds something else).
const nlohmann::json* List(const nlohmann::json& msg, const char* key);
// One element of a list; false (logged) when it is not of the element type.
bool Element(const nlohmann::json& value, const char* list, int32_t& out);
bool Element(const nlohmann::json& value, const char* list, std::string& out);
} // namespace JjcRead
