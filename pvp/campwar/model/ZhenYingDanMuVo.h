#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

// One streak news entry of the battle days (an element of pd 1124's "als").
class ZhenYingDanMuVo {
public:
    void Update(const nlohmann::json& e);

    // The winner's name, "在会战中取得", the streak, "连胜" and the streak's ending.
    std::string LianShengText() const;

    std::string attackRoleName;
    std::string defenceRoleName;
    int32_t winCamp = 0; // 1 the attacker won, otherwise the defender
    int32_t liansheng = 0;
    bool zj = false; // announced as a marquee instead of a bullet comment
};
