/*
 * Turns the JSON lists of home messages into typed vectors, all or nothing. List finds and checks
 * the array; Each converts its elements through a reader function, and Records through the record
 * type's own Update. A bad element throws before a vector is returned, so callers never see a
 * partial list. Shortest then tells how far parallel lists can be paired.
 */
#include "home/model/HomeMsg.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/MsgReader.h"
#include "home/model/FeiQiuVo.h"
#include "home/model/HuoBanVo.h"
#include "home/model/JieQuRoleVo.h"
#include "home/model/LogVo.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

namespace HomeMsg {
namespace {

// Returns null only for an optional key that is absent or null. A value of another type fails even
// when optional. Fail throws, so value is not null at the array check.
const nlohmann::json* List(const nlohmann::json& msg, std::string_view key, bool optional) {
    const nlohmann::json* value = plat::GetMember(msg, key);
    if (!value || value->is_null()) {
        if (optional) return nullptr;
        MsgReader::Fail(key, "a list");
    }
    if (!value->is_array()) MsgReader::Fail(key, "a list");
    return value;
}

template <class T, class Read>
std::vector<T> Each(const nlohmann::json& msg, std::string_view key, bool optional, const char* want, Read read) {
    std::vector<T> out;
    const nlohmann::json* list = List(msg, key, optional);
    if (!list) return out;
    out.reserve(list->size());
    for (const nlohmann::json& e : *list) {
        T v{};
        // One bad element refuses the whole list: [1, "x"] read as numbers throws and does not
        // yield a list of one.
        if (!read(e, v)) MsgReader::Fail(key, want);
        out.push_back(std::move(v));
    }
    return out;
}

} // namespace

std::vector<int32_t> Ints(const nlohmann::json& msg, std::string_view key) {
    return Each<int32_t>(msg, key, false, "a list of numbers", plat::AsInt32);
}
std::vector<int64_t> Longs(const nlohmann::json& msg, std::string_view key) {
    return Each<int64_t>(msg, key, false, "a list of numbers", plat::AsInt64);
}
std::vector<std::string> Strings(const nlohmann::json& msg, std::string_view key) {
    return Each<std::string>(msg, key, false, "a list of texts", plat::AsString);
}
std::vector<int32_t> OptInts(const nlohmann::json& msg, std::string_view key) {
    return Each<int32_t>(msg, key, true, "a list of numbers", plat::AsInt32);
}
std::vector<int64_t> OptLongs(const nlohmann::json& msg, std::string_view key) {
    return Each<int64_t>(msg, key, true, "a list of numbers", plat::AsInt64);
}
std::vector<std::string> OptStrings(const nlohmann::json& msg, std::string_view key) {
    return Each<std::string>(msg, key, true, "a list of texts", plat::AsString);
}

template <class Vo>
std::vector<Vo> Records(const nlohmann::json& msg, std::string_view key) {
    std::vector<Vo> out;
    const nlohmann::json* list = List(msg, key, false);
    // No null check is needed, as List returns null only for optional keys.
    out.reserve(list->size());
    for (const nlohmann::json& e : *list) out.emplace_back().Update(e);
    return out;
}
// The template body is visible only here, so each record type needs its own line below, or its
// callers fail to link.
template std::vector<HuoBanVo> Records<HuoBanVo>(const nlohmann::json&, std::string_view);
template std::vector<LogVo> Records<LogVo>(const nlohmann::json&, std::string_view);
template std::vector<JieQuRoleVo> Records<JieQuRoleVo>(const nlohmann::json&, std::string_view);
template std::vector<FeiQiuVo> Records<FeiQiuVo>(const nlohmann::json&, std::string_view);

size_t Shortest(std::string_view what, std::initializer_list<size_t> sizes) {
    // Sizes 5, 5, 4, 5 give 4 and a log entry; 3, 3 give 3 silently. With no sizes the result is
    // 0, since min_element would return the end iterator.
    const size_t n = sizes.size() ? *std::min_element(sizes.begin(), sizes.end()) : 0;
    const bool differ = std::any_of(sizes.begin(), sizes.end(), [n](size_t s) { return s != n; });
    if (differ) plat::Log::Error(std::string(what) + ": parallel lists of unequal length; " + std::to_string(n) + " records kept");
    return n;
}

} // namespace HomeMsg
