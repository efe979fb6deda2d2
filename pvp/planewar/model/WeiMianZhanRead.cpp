/*
 * Shared array reads for the plane-war records, which turn a wrong shape into an error that names
 * the key.
 */
#include "pvp/planewar/model/WeiMianZhanRead.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "platform/json/JsonGet.h"

namespace WeiMianZhanRead {

const nlohmann::json& Array(const MsgReader& r, std::string_view key) {
    // A message that is not an object is never searched; it fails just as a missing array does.
    const nlohmann::json* a = r.msg().is_object() ? plat::GetArray(r.msg(), key) : nullptr;
    if (!a) MsgReader::Fail(key, "an array");
    return *a;
}

std::vector<int32_t> IntList(const MsgReader& r, std::string_view key, bool reversed) {
    const nlohmann::json& a = Array(r, key);
    std::vector<int32_t> out;
    out.reserve(a.size());
    for (const nlohmann::json& v : a) {
        int32_t n = 0;
        // One bad element rejects the whole list, so positions never shift by skipping it.
        if (!plat::AsInt32(v, n)) MsgReader::Fail(key, "an array of 32-bit integers");
        out.push_back(n);
    }
    if (reversed) std::reverse(out.begin(), out.end());
    return out;
}

} // namespace WeiMianZhanRead
