/*
 * Reads single keys of a JSON object into typed fields. Find first turns a missing or null key
 * into silence, then a converter checks the type and writes its target only on success, so a
 * failed read leaves the caller's previous value or default in place. The scalar reads share one
 * template for this; the list read applies the integer converter to each element.
 */
#include "minigame/data/FeiJiJson.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "platform/runtime/Log.h"

namespace FeiJiJson {

namespace {
// The result points into obj and must not outlive it.
const nlohmann::json* Find(const nlohmann::json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it == obj.end() || it->is_null() ? nullptr : &*it;
}

// Unsigned values are tested first because is_number_integer accepts them too: 9223372036854775808
// would turn negative in the cast and is refused instead. Floating-point numbers are refused even
// when whole, such as 3.0.
bool AsInt64(const nlohmann::json& v, int64_t& out) {
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        if (u > uint64_t(std::numeric_limits<int64_t>::max())) return false;
        out = int64_t(u);
        return true;
    }
    if (!v.is_number_integer()) return false;
    out = v.get<int64_t>();
    return true;
}

// 2147483648 passes the 64-bit read but is refused here rather than wrapped to a negative number.
bool AsInt32(const nlohmann::json& v, int32_t& out) {
    int64_t wide = 0;
    if (!AsInt64(v, wide) || wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
        return false;
    out = int32_t(wide);
    return true;
}
} // namespace

void LogBad(std::string_view where, std::string_view key, std::string_view want) {
    plat::Log::Error("pd 2004: " + std::string(where) + "." + std::string(key) + " is not " + std::string(want) +
                     ", skipped");
}

namespace {
// False covers both an absent key and a bad value; only the bad value is logged.
template <class T, class As>
bool Read(const nlohmann::json& obj, std::string_view key, T& out, std::string_view where, As as, std::string_view want) {
    const nlohmann::json* v = Find(obj, key);
    if (!v) return false;
    if (as(*v, out)) return true;
    LogBad(where, key, want);
    return false;
}

bool AsBool(const nlohmann::json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool AsText(const nlohmann::json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}
} // namespace

bool Int64(const nlohmann::json& obj, std::string_view key, int64_t& out, std::string_view where) {
    return Read(obj, key, out, where, &AsInt64, "a 64-bit integer");
}

bool Int(const nlohmann::json& obj, std::string_view key, int32_t& out, std::string_view where) {
    return Read(obj, key, out, where, &AsInt32, "a 32-bit integer");
}

bool Bool(const nlohmann::json& obj, std::string_view key, bool& out, std::string_view where) {
    return Read(obj, key, out, where, &AsBool, "a boolean");
}

bool Text(const nlohmann::json& obj, std::string_view key, std::string& out, std::string_view where) {
    return Read(obj, key, out, where, &AsText, "a text");
}

bool IntList(const nlohmann::json& obj, std::string_view key, std::vector<int32_t>& out, std::string_view where) {
    const nlohmann::json* v = Find(obj, key);
    if (!v) return false;
    if (!v->is_array()) {
        LogBad(where, key, "an array");
        return false;
    }
    // Collected aside and moved into out at the end. [1, "x", 3] yields 1 and 3 and logs index 1,
    // so later elements move up; an empty array empties out.
    std::vector<int32_t> list;
    for (size_t i = 0; i < v->size(); ++i) {
        int32_t n = 0;
        if (AsInt32((*v)[i], n)) list.push_back(n);
        else LogBad(std::string(where) + "." + std::string(key), std::to_string(i), "a 32-bit integer");
    }
    out = std::move(list);
    return true;
}

} // namespace FeiJiJson
