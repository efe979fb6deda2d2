#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

// Typed reads of the arrays of a battle record; a missing key or an element of another type or
// width throws MessageError naming the key, so the record is not queued.
struct RecordLists {
    static const nlohmann::json& Array(const nlohmann::json& obj, std::string_view key);
    static const nlohmann::json& Object(const nlohmann::json& obj, std::string_view key);
    static std::vector<int32_t> Int32s(const nlohmann::json& obj, std::string_view key);
    static std::vector<int64_t> Int64s(const nlohmann::json& obj, std::string_view key);
};
