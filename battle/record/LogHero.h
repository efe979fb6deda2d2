#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

// What one action or one round start changes of one combatant: buffs by kind and id, HP by
// amount and kind. The lists come in pairs by index.
class LogHero {
public:
    // HP change kinds: 3 and 5 add the amount, every other kind subtracts it.
    static constexpr int HPCHANGE_Normal = 1;
    static constexpr int HPCHANGE_MISS = 2;
    static constexpr int HPCHANGE_HUIFU = 3;
    static constexpr int HPCHANGE_CRI = 4;
    static constexpr int DEAD_HUIFU = 5;
    static constexpr int HPCHANGE_FENTAN = 7;

    void Update(const nlohmann::json& obj);

    int32_t camp = 0;
    int32_t pos = 0;
    std::vector<int32_t> typeBuffs;
    std::vector<int32_t> changeBuffs;
    std::vector<int64_t> changeHps;
    std::vector<int32_t> typeHps;
    bool fangtan = false;
};
