/*
 * Checks the presence, type and range of a JSON value before it touches the caller's field, so a
 * bad message neither throws a type error nor leaves a half-written value. The readers look the
 * key up through Find, and on a mismatch log through Fail and return false. ToInt32 holds the
 * 32-bit range rule shared by single ints and list elements.
 */
#include "pvp/campwar/model/ZhenYingRead.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "platform/runtime/Log.h"

namespace ZhenYingRead {
namespace {

// JSON null counts as missing, and so does every key when the message is no object. The pointer
// leads into the message and lives no longer than it.
const nlohmann::json* Find(const nlohmann::json& o, std::string_view key) {
    if (!o.is_object()) return nullptr;
    auto it = o.find(key);
    return it == o.end() || it->is_null() ? nullptr : &*it;
}

// Always returns false, so a reader can log and give up in one statement.
bool Fail(std::string_view where, std::string_view key, std::string_view want) {
    plat::Log::Error(std::string(where) + ": \"" + std::string(key) + "\" is missing or not " + std::string(want) +
                     "; the old value is kept");
    return false;
}

bool ToInt32(const nlohmann::json& v, int32_t& out) {
    // Unsigned values go first because is_number_integer is true for them as well. Read as int64,
    // 18446744073709551615 would wrap to -1 and pass the range test below. Here 2147483647 is
    // accepted and 2147483648 refused.
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        if (u > uint64_t(std::numeric_limits<int32_t>::max())) return false;
        out = int32_t(u);
        return true;
    }
    // A floating-point number is refused even when whole, such as 3.0.
    if (!v.is_number_integer()) return false;
    const int64_t s = v.get<int64_t>();
    if (s < std::numeric_limits<int32_t>::min() || s > std::numeric_limits<int32_t>::max()) return false;
    out = int32_t(s);
    return true;
}

} // namespace

bool Has(const nlohmann::json& o, std::string_view key) { return Find(o, key) != nullptr; }

bool Int(const nlohmann::json& o, std::string_view key, int32_t& out, std::string_view where) {
    const nlohmann::json* v = Find(o, key);
    int32_t read = 0;
    if (!v || !ToInt32(*v, read)) return Fail(where, key, "an int");
    out = read;
    return true;
}

bool Long(const nlohmann::json& o, std::string_view key, int64_t& out, std::string_view where) {
    const nlohmann::json* v = Find(o, key);
    if (!v || !v->is_number_integer()) return Fail(where, key, "a long");
    // An unsigned value above the int64 maximum would turn negative in the get below.
    if (v->is_number_unsigned() && v->get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
        return Fail(where, key, "a long");
    out = v->get<int64_t>();
    return true;
}

bool Bool(const nlohmann::json& o, std::string_view key, bool& out, std::string_view where) {
    const nlohmann::json* v = Find(o, key);
    if (!v || !v->is_boolean()) return Fail(where, key, "a bool");
    out = v->get<bool>();
    return true;
}

bool String(const nlohmann::json& o, std::string_view key, std::string& out, std::string_view where) {
    const nlohmann::json* v = Find(o, key);
    if (!v || !v->is_string()) return Fail(where, key, "a string");
    out = v->get<std::string>();
    return true;
}

bool IntList(const nlohmann::json& o, std::string_view key, std::vector<int32_t>& out, std::string_view where) {
    const nlohmann::json* v = Find(o, key);
    if (!v || !v->is_array()) return Fail(where, key, "an array");
    std::vector<int32_t> read;
    read.reserve(v->size());
    for (const nlohmann::json& e : *v) {
        int32_t n = 0;
        if (!ToInt32(e, n)) plat::Log::Error(std::string(where) + ": an element of \"" + std::string(key) + "\" is no int; read as 0");
        // Pushed even after a failed read: [5, "x", 7] becomes 5, 0, 7, so 7 keeps its index.
        read.push_back(n);
    }
    out = std::move(read);
    return true;
}

// The collected pointers lead into the message, so they must not be used after it is gone.
bool Objects(const nlohmann::json& o, std::string_view key, std::vector<const nlohmann::json*>& out, std::string_view where) {
    const nlohmann::json* v = Find(o, key);
    if (!v || !v->is_array()) return Fail(where, key, "an array");
    out.clear();
    for (const nlohmann::json& e : *v) {
        if (e.is_object()) out.push_back(&e);
        else plat::Log::Error(std::string(where) + ": an element of \"" + std::string(key) + "\" is no object; skipped");
    }
    return true;
}

} // namespace ZhenYingRead
