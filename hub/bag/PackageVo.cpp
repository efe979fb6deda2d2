/*
 * Reads a bag entry from a JSON object, taking over all three fields or none.
 */
#include "hub/bag/PackageVo.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "platform/json/JsonGet.h"

namespace {

std::optional<int32_t> Int32At(const nlohmann::json& o, const char* key) {
    int32_t v = 0;
    if (!plat::GetInt32(o, key, v)) return std::nullopt;
    return v;
}

} // namespace

bool PackageVo::Update(const nlohmann::json& entry) {
    if (!entry.is_object()) return false;
    const auto a = Int32At(entry, "a"), b = Int32At(entry, "b"), c = Int32At(entry, "c");
    // Checked before the first assignment, so a bad "c" cannot leave a new index beside an old
    // amount.
    if (!a || !b || !c) return false;
    index = *a;
    recordId = *b;
    num = *c;
    return true;
}
