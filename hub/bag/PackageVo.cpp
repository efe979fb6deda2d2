#include "hub/bag/PackageVo.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>

namespace {

std::optional<int32_t> Int32At(const nlohmann::json& o, const char* key) {
    const auto it = o.find(key);
    if (it == o.end() || !it->is_number_integer()) return std::nullopt;
    const int64_t v = it->get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return int32_t(v);
}

} // namespace

bool PackageVo::Update(const nlohmann::json& entry) {
    if (!entry.is_object()) return false;
    const auto a = Int32At(entry, "a"), b = Int32At(entry, "b"), c = Int32At(entry, "c");
    if (!a || !b || !c) return false;
    index = *a;
    recordId = *b;
    num = *c;
    return true;
}
