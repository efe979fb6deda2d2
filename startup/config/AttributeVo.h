#pragma once
#include <cstdint>

// One attribute value of a hero, item or table row.
struct AttributeVo {
    int32_t attLogic = 0;
    double attValue = 0;

    void ParseValue(int32_t al, float av) {
        attLogic = al;
        attValue = av;
    }
};
