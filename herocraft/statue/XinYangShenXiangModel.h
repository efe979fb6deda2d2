#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// The faith statues (pd 1147): activated or not, and the level of each tier from 12 to 20.
class XinYangShenXiangModel {
public:
    static constexpr int kPd = 1147;
    static constexpr int kFirst = 12, kLast = 20;

    bool active = false;
    int32_t level12 = 0, level13 = 0, level14 = 0, level15 = 0, level16 = 0, level17 = 0, level18 = 0,
            level19 = 0, level20 = 0;

    // All ten keys are needed: a message missing one, or with one of another type, is logged
    // and changes nothing.
    void Update(const nlohmann::json& msg);
    // 0 for a tier outside 12 to 20.
    int32_t GetLevel(int32_t zhuanSheng) const;

    static XinYangShenXiangModel* Current();
};
