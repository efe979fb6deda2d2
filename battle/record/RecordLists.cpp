/*
 * Fetches lists and objects from a JSON message and ends in MsgReader::Fail when a key or type
 * does not fit. Array and Object return references into the caller's message, so it has to outlive
 * them; Int32s and Int64s build on Array and copy the numbers out.
 */
#include "battle/record/RecordLists.h"

#include <nlohmann/json.hpp>

#include <string>

#include "core/MsgReader.h"
#include "platform/json/JsonGet.h"

const nlohmann::json& RecordLists::Array(const nlohmann::json& obj, std::string_view key) {
    if (!obj.is_object()) MsgReader::Fail(key, "a list in an object");
    auto it = obj.find(std::string(key));
    if (it == obj.end() || !it->is_array()) MsgReader::Fail(key, "a list");
    // This relies on Fail not returning: for a missing key, the iterator would be dereferenced at
    // the end.
    return *it;
}

const nlohmann::json& RecordLists::Object(const nlohmann::json& obj, std::string_view key) {
    if (!obj.is_object()) MsgReader::Fail(key, "an object in an object");
    auto it = obj.find(std::string(key));
    if (it == obj.end() || !it->is_object()) MsgReader::Fail(key, "an object");
    return *it;
}

std::vector<int32_t> RecordLists::Int32s(const nlohmann::json& obj, std::string_view key) {
    const nlohmann::json& list = Array(obj, key);
    std::vector<int32_t> out;
    out.reserve(list.size());
    for (const nlohmann::json& v : list) {
        int32_t n = 0;
        // One bad element rejects the whole list; skipping it would shift the later ones and break
        // the pairing by index.
        if (!plat::AsInt32(v, n)) MsgReader::Fail(key, "a list of 32-bit integers");
        out.push_back(n);
    }
    return out;
}

std::vector<int64_t> RecordLists::Int64s(const nlohmann::json& obj, std::string_view key) {
    const nlohmann::json& list = Array(obj, key);
    std::vector<int64_t> out;
    out.reserve(list.size());
    for (const nlohmann::json& v : list) {
        int64_t n = 0;
        if (!plat::AsInt64(v, n)) MsgReader::Fail(key, "a list of 64-bit integers");
        out.push_back(n);
    }
    return out;
}
