#pragma once
#include <string>

struct AttributeVo;

// The kind names of attribute codes 1 to 38, after which the attribute icons are named
// ("shuxing_lan_minjie"). Kept below the features so that every screen drawing such an icon
// names it alike.
struct AttributeKind {
    // `front` followed by the kind name of the attribute's code; `front` alone for a code
    // outside 1 to 38.
    static std::string SpriteName(const AttributeVo& att, const std::string& front);
};
