/*
 * Reads JSON values into C++ types without throwing on a type mismatch. The As functions test the
 * value's type before reading it and write `out` only once the tests have passed. The Get
 * functions look a member up through GetMember and hand it to the matching As function. Pointers
 * returned from here refer into the caller's document, so they last only as long as that member
 * does.
 */
#include "platform/json/JsonGet.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace plat {

bool AsInt64(const nlohmann::json& value, int64_t& out) {
    // This test has to come first: nlohmann's is_number_integer is true for unsigned values too,
    // so 9223372036854775808 would otherwise reach the signed read and come out negative.
    if (value.is_number_unsigned()) {
        const auto u = value.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
        out = static_cast<int64_t>(u);
        return true;
    }
    if (value.is_number_integer()) {
        out = value.get<int64_t>();
        return true;
    }
    return false;
}

bool AsInt32(const nlohmann::json& value, int32_t& out) {
    // Reading into a local keeps `out` unchanged when the number fits 64 bits but not 32, as
    // 2147483648 does.
    int64_t wide = 0;
    if (!AsInt64(value, wide) || wide < std::numeric_limits<int32_t>::min() ||
        wide > std::numeric_limits<int32_t>::max())
        return false;
    out = static_cast<int32_t>(wide);
    return true;
}

bool AsDouble(const nlohmann::json& value, double& out) {
    if (!value.is_number()) return false;
    out = value.get<double>();
    return true;
}

bool AsFloat(const nlohmann::json& value, float& out) {
    double d = 0;
    if (!AsDouble(value, d)) return false;
    out = static_cast<float>(d);
    return true;
}

bool AsBool(const nlohmann::json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool AsString(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get_ref<const std::string&>();
    return true;
}

const nlohmann::json* GetMember(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    // A member whose value is null is still found; the type test in the As function then refuses
    // it.
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const nlohmann::json* GetArray(const nlohmann::json& object, std::string_view key) {
    const auto* m = GetMember(object, key);
    return m && m->is_array() ? m : nullptr;
}

const nlohmann::json* GetObject(const nlohmann::json& object, std::string_view key) {
    const auto* m = GetMember(object, key);
    return m && m->is_object() ? m : nullptr;
}

namespace {
// The reader is a template argument, so the Get functions below differ only in type. A missing
// member ends the test before it is dereferenced.
template <typename T, bool (*As)(const nlohmann::json&, T&)>
bool GetAs(const nlohmann::json& object, std::string_view key, T& out) {
    const auto* m = GetMember(object, key);
    return m && As(*m, out);
}
} // namespace

bool GetInt32(const nlohmann::json& o, std::string_view k, int32_t& out) { return GetAs<int32_t, AsInt32>(o, k, out); }
bool GetInt64(const nlohmann::json& o, std::string_view k, int64_t& out) { return GetAs<int64_t, AsInt64>(o, k, out); }
bool GetFloat(const nlohmann::json& o, std::string_view k, float& out) { return GetAs<float, AsFloat>(o, k, out); }
bool GetDouble(const nlohmann::json& o, std::string_view k, double& out) { return GetAs<double, AsDouble>(o, k, out); }
bool GetBool(const nlohmann::json& o, std::string_view k, bool& out) { return GetAs<bool, AsBool>(o, k, out); }
bool GetString(const nlohmann::json& o, std::string_view k, std::string& out) { return GetAs<std::string, AsString>(o, k, out); }

} // namespace plat
