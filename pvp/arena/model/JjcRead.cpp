/*
 * Reads single fields of an arena message without letting a bad one stop the rest. The scalar
 * readers all go through Take and differ only in their conversion function, while List and Element
 * let the caller walk an array and drop single entries. Problems are logged with the key and a
 * shortened value.
 */
#include "pvp/arena/model/JjcRead.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"

namespace {

void Bad(const char* key, const nlohmann::json& value) {
    plat::Log::Error(std::string("pd 1012: \"") + key + "\" of the wrong type, read as its default: " +
                     value.dump().substr(0, 60));
}

template <class T, class Read>
void Take(const nlohmann::json& msg, const char* key, T& out, Read read) {
    // Resetting first means an absent key yields the default, not the value of an earlier message;
    // absence is not logged.
    out = T{};
    const nlohmann::json* v = msg.is_object() ? plat::GetMember(msg, key) : nullptr;
    if (v && !read(*v, out)) {
        // A failed conversion may have touched the output, so it is reset again.
        out = T{};
        Bad(key, *v);
    }
}

} // namespace

void JjcRead::Int(const nlohmann::json& msg, const char* key, int32_t& out) { Take(msg, key, out, plat::AsInt32); }
void JjcRead::Long(const nlohmann::json& msg, const char* key, int64_t& out) { Take(msg, key, out, plat::AsInt64); }
void JjcRead::Flag(const nlohmann::json& msg, const char* key, bool& out) { Take(msg, key, out, plat::AsBool); }
void JjcRead::Text(const nlohmann::json& msg, const char* key, std::string& out) { Take(msg, key, out, plat::AsString); }

const nlohmann::json* JjcRead::List(const nlohmann::json& msg, const char* key) {
    const nlohmann::json* v = msg.is_object() ? plat::GetMember(msg, key) : nullptr;
    // Callers get null both for a missing key and for a wrong type, but only the second is logged.
    if (v && !v->is_array()) {
        Bad(key, *v);
        return nullptr;
    }
    return v;
}

bool JjcRead::Element(const nlohmann::json& value, const char* list, int32_t& out) {
    if (plat::AsInt32(value, out)) return true;
    plat::Log::Error(std::string("pd 1012: an entry of \"") + list + "\" that is not a number skipped: " + value.dump().substr(0, 60));
    return false;
}

bool JjcRead::Element(const nlohmann::json& value, const char* list, std::string& out) {
    if (plat::AsString(value, out)) return true;
    plat::Log::Error(std::string("pd 1012: an entry of \"") + list + "\" that is not a text skipped: " + value.dump().substr(0, 60));
    return false;
}
