#pragma once
#include "startup/config/TableCells.h"

#include <cstdint>
#include <string_view>

// An equipment attribute from the first two "|"-parts of a text.
struct StaticEquipAttributeVo {
    int32_t type = 0;
    int32_t value = 0;

    StaticEquipAttributeVo() = default;
    explicit StaticEquipAttributeVo(std::string_view text) {
        CellParts p(text, '|', 0);
        type = p.NextInt();
        value = p.NextInt();
    }
};

// A strengthening attribute: adds a logic and its value from the third and fourth parts.
struct StaticEquipStrengVo : StaticEquipAttributeVo {
    int32_t logic = 0;
    float logicValue = 0;

    StaticEquipStrengVo() = default;
    explicit StaticEquipStrengVo(std::string_view text) : StaticEquipAttributeVo(text) {
        CellParts p(text, '|', 0);
        p.Next();
        p.Next();
        logic = p.NextInt();
        logicValue = p.NextFloat();
    }
};
