/*
 * Expands one member list, PanelIdList.inc, into the tables that translate between panel ids and
 * names. Names are looked up in a hash map built on first use, values by binary search in
 * kMembers.
 */
#include "ui/panels/PANEL_ID.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The binary search in PanelIdName needs ascending values, so the list file must keep that order.
const std::vector<std::pair<int32_t, std::string_view>> kMembers = {
#define PANEL_ID_MEMBER(name, value) {value, #name},
#include "ui/panels/PanelIdList.inc"
#undef PANEL_ID_MEMBER
};

const std::unordered_map<std::string_view, int32_t>& ByName() {
    static const std::unordered_map<std::string_view, int32_t> map = [] {
        std::unordered_map<std::string_view, int32_t> m;
        for (const auto& [value, name] : kMembers) m.emplace(name, value);
        return m;
    }();
    return map;
}

const char* const kNames[] = {
#define PANEL_ID_MEMBER(name, value) #name,
#include "ui/panels/PanelIdList.inc"
#undef PANEL_ID_MEMBER
};

// Paired with kNames by index, which holds because both expand the same list.
const int kValues[] = {
#define PANEL_ID_MEMBER(name, value) value,
#include "ui/panels/PanelIdList.inc"
#undef PANEL_ID_MEMBER
};

} // namespace

const plat::EnumInfo kPanelIdEnum{kNames, kValues, sizeof(kValues) / sizeof(kValues[0])};

std::optional<PANEL_ID> PanelIdFromName(std::string_view name) {
    auto it = ByName().find(name);
    if (it == ByName().end()) return std::nullopt;
    return static_cast<PANEL_ID>(it->second);
}

std::string_view PanelIdName(int value) {
    auto it = std::lower_bound(kMembers.begin(), kMembers.end(), value,
                               [](const auto& m, int v) { return m.first < v; });
    // For a value in a gap lower_bound stops at the next higher member, and the equality test
    // turns that into an empty name.
    return it != kMembers.end() && it->first == value ? it->second : std::string_view{};
}

const std::vector<std::pair<int32_t, std::string_view>>& AllPanelIds() { return kMembers; }
