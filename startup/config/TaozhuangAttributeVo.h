#pragma once
#include "startup/config/AttributeVo.h"

#include <cstdint>

// One set bonus entry: the piece count and the attribute it grants.
struct TaozhuangAttributeVo {
    int32_t num = 0;
    AttributeVo _att;

    void ParseValue(int32_t n, const AttributeVo& att) {
        num = n;
        _att = att;
    }
};
