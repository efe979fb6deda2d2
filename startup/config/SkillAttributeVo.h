#pragma once
#include <cstdint>
#include <string_view>

// A growing attribute: a type, a start value and a growth per step, read from "type|start|grow".
struct SkillAttributeVo {
    int32_t type = 0;
    float startValue = 0;
    float growValue = 0;

    SkillAttributeVo() = default;
    // All three parts are required; a short item is a format error of the column.
    SkillAttributeVo(std::string_view item, size_t column);
};
