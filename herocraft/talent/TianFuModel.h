#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

// One owned talent; level 0 is owned but not raised yet.
struct TianFuVo {
    int32_t skillId = 0;
    int32_t skillLevel = 0;
};

// The main role's talents (pd 1077): what is owned, the points, and the economy bonuses the
// talents grant, which features elsewhere read through their hooks.
class TianFuModel {
public:
    static constexpr int kPd = 1077;
    static constexpr int32_t kJiuJiId = 600001; // the ultimate talent

    std::vector<TianFuVo> tianfus;
    int32_t buyTime = 0;
    int32_t hadTianFuDianShu = 0;
    int32_t totalTianFuDianShu = 0;
    int32_t guajijinbi = 0;                // "a"
    int32_t jinbishop_price = 0;           // "b"
    int32_t wujinshop_price = 0;           // "c"
    int32_t guajiexp = 0;                  // "d"
    int32_t jjcshop_price = 0;             // "e"
    int32_t jjcbattle_jjb = 0;             // "f"
    int32_t wjbchanchu_percent = 0;        // "g"
    int32_t jiandingronglian_percent = 0;  // "h"
    int32_t tzsuipian_percent = 0;         // "i"
    int32_t tzshop_tzsuipian_price = 0;    // "j"
    int32_t tansuo_jinbi_percent = 0;      // "k"
    int32_t tiqujiban_percent = 0;         // "l"
    int32_t guajijinbi_percent = 0;        // "m"
    int32_t shilianchou = 0;               // "n"
    int32_t upskill_goldprice_percent = 0; // "o"

    // Every key is required: a message missing one, or holding one of another type, throws
    // MessageError and changes nothing. A talent entry that does not read is logged and left out.
    void Update(const nlohmann::json& msg);

    // The first owned record of the talent (a message may name one twice), or none.
    const TianFuVo* GetTianFuVo(int32_t skillId) const;
    TianFuVo* GetTianFuVo(int32_t skillId);
    // Whether an owned talent's row has this type.
    bool ContainType(int32_t type) const;
    // Whether the talent may be opened now: always for types 5 and 6 and for talents without
    // prerequisites, never for the hidden ones, else the role level and every prerequisite
    // level must be reached. False for a talent without a row.
    bool CanOpenTianFu(int32_t id) const;
};
