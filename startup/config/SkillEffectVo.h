#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// One effect of a skill: its type, then its parameters; param starts with the type itself.
struct SkillEffectVo {
    int32_t eftType = 0;
    std::vector<float> param;
    float lastOne = 0;

    SkillEffectVo() = default;
    // item: the "|"-joined parts of one effect; column names the cell in errors.
    SkillEffectVo(std::string_view item, size_t column);
};
