#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

struct StaticAttributeVo {
    int32_t type = 0;
    int32_t value = 0;
};

// An integer attribute list: "type|value" items joined by "#". No empty marker: every item is
// parsed, so an empty text is malformed.
struct StaticAttributeListVo {
    std::vector<StaticAttributeVo> list;

    StaticAttributeListVo() = default;
    StaticAttributeListVo(std::string_view text, size_t column);
};
