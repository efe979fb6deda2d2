#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Key-by-key reads of the camp-war messages. A key that is missing or of another type (or too
// wide for a 32-bit field) is logged under `where` and the field keeps its value, so one bad key
// never throws away the rest of a message the war screens depend on.
namespace ZhenYingRead {
bool Int(const nlohmann::json& o, std::string_view key, int32_t& out, std::string_view where);
// Either JSON integer width.
bool Long(const nlohmann::json& o, std::string_view key, int64_t& out, std::string_view where);
bool Bool(const nlohmann::json& o, std::string_view key, bool& out, std::string_view where);
bool String(const nlohmann::json& o, std::string_view key, std::string& out, std::string_view where);
// The array replaces `out` when it is one; an element that is no 32-bit integer reads as 0 and
// is logged, so slot positions stay where the server put them.
bool IntList(const nlohmann::json& o, std::string_view key, std::vector<int32_t>& out, std::string_view where);
// The object elements of the array under `key`, in order; anything else is logged and skipped.
// False (and `out` untouched) when there is no array.
bool Objects(const nlohmann::json& o, std::string_view key, std::vector<const nlohmann::json*>& out, std::string_view where);
// Whether the key exists and is not null.
bool Has(const nlohmann::json& o, std::string_view key);
} // namespace ZhenYingRead
