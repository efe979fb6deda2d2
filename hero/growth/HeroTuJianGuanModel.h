#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "hero/growth/HeroTuJianVo.h"

// The collection halls the server has sent (pd 1073). Records are updated in place and never
// removed, so a screen holding one sees later changes.
class HeroTuJianGuanModel {
public:
    std::vector<std::shared_ptr<HeroTuJianVo>> cells; // in order of first arrival

    // pd 1073 {"tujians": [{"a" id, "b" slot count, "c".."h" slots 1 to 6}]}. An element with a
    // key missing or ill-typed is logged and skipped; the others apply. Marks the hero model's
    // idle lists stale.
    void Update(const nlohmann::json& msg);
    std::shared_ptr<HeroTuJianVo> GetHeroTuJianVo(int32_t id) const;
    // The stored record, or a fresh unstored one with six empty slots.
    std::shared_ptr<HeroTuJianVo> GetHeroTuJian(int32_t id) const;
    bool HadHero(int32_t heroIndex) const;
    // Placed in a hall of the current player data (the growth pickers leave such heroes out);
    // false without one.
    static bool InHall(int32_t heroIndex);
};
