#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Strict list reads of the home's messages: a missing list, or one element of another type,
// throws MessageError naming the key, so the whole message is refused and nothing changes.
namespace HomeMsg {

std::vector<int32_t> Ints(const nlohmann::json& msg, std::string_view key);
std::vector<int64_t> Longs(const nlohmann::json& msg, std::string_view key);
std::vector<std::string> Strings(const nlohmann::json& msg, std::string_view key);
// The same for a key that may be absent (or null): an empty list then.
std::vector<int32_t> OptInts(const nlohmann::json& msg, std::string_view key);
std::vector<int64_t> OptLongs(const nlohmann::json& msg, std::string_view key);
std::vector<std::string> OptStrings(const nlohmann::json& msg, std::string_view key);

// Each element through Vo::Update (which throws on a bad element).
template <class Vo>
std::vector<Vo> Records(const nlohmann::json& msg, std::string_view key);

// The length the parallel lists agree on: the shortest, logged with `what` when they differ.
size_t Shortest(std::string_view what, std::initializer_list<size_t> sizes);

} // namespace HomeMsg
