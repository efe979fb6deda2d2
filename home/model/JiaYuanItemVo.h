#pragma once
#include <cstdint>
#include <string>

#include "home/model/JiaJuVo.h"

// An item a visitor left in a home: a piece with who left it and when.
struct JiaYuanItemVo : JiaJuVo {
    std::string userName;
    int64_t time = 0;

    JiaYuanItemVo() = default;
    JiaYuanItemVo(std::string userName_, int64_t time_, int32_t id, int32_t x, int32_t y, int32_t r)
        : JiaJuVo(id, x, y, r), userName(std::move(userName_)), time(time_) {}
};
