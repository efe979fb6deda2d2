/*
 * Reads single keys and arrays of a message into fields the caller already holds. The scalar
 * readers share Take and the list readers share List, each given the conversion for its type, and
 * what cannot be used ends in Bad, which logs the pd, the problem and the start of the value.
 */
#include "pvp/arena/model/XueZhanRead.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

namespace {

template <class T, class As>
void Take(const XueZhanRead& r, const char* key, T& out, As as) {
    const nlohmann::json* v = r.msg.is_object() ? plat::GetMember(r.msg, key) : nullptr;
    // The conversion is tried only when the key exists, which is why a missing key logs nothing.
    if (v && !as(*v, out)) r.Bad(std::string("\"") + key + "\" of the wrong type keeps its value", *v);
}

template <class T, class As>
void List(const XueZhanRead& r, const char* key, std::vector<T>& out, As as) {
    const nlohmann::json* a = r.Array(key);
    if (!a) return;
    // Entries gather in a separate list that replaces the held one at the end. The array [1, {},
    // 3] gives 1, 3, so later entries move up a place, and an empty array empties the field.
    std::vector<T> read;
    read.reserve(a->size());
    for (const nlohmann::json& e : *a) {
        T v{};
        if (as(e, v)) read.push_back(std::move(v));
        else r.Bad(std::string("an entry of \"") + key + "\" of the wrong type is skipped", e);
    }
    out = std::move(read);
}

} // namespace

void XueZhanRead::Bad(const std::string& what, const nlohmann::json& value) const {
    plat::Log::Error("pd " + std::to_string(pd) + ": " + what + ": " + value.dump().substr(0, 60));
}

void XueZhanRead::Int(const char* key, int32_t& out) const { Take(*this, key, out, plat::AsInt32); }
void XueZhanRead::Flag(const char* key, bool& out) const { Take(*this, key, out, plat::AsBool); }
void XueZhanRead::Text(const char* key, std::string& out) const { Take(*this, key, out, plat::AsString); }
void XueZhanRead::Ints(const char* key, std::vector<int32_t>& out) const { List(*this, key, out, plat::AsInt32); }
void XueZhanRead::Texts(const char* key, std::vector<std::string>& out) const { List(*this, key, out, plat::AsString); }

bool XueZhanRead::Has(const char* key) const { return msg.is_object() && plat::GetMember(msg, key) != nullptr; }

const nlohmann::json* XueZhanRead::Array(const char* key) const {
    const nlohmann::json* v = msg.is_object() ? plat::GetMember(msg, key) : nullptr;
    if (v && !v->is_array()) {
        Bad(std::string("\"") + key + "\" is not an array, kept as it was", *v);
        return nullptr;
    }
    return v;
}
