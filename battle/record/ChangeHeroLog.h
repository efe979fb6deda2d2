#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// One substitution after an action: the reserve of template `templeteId` comes in for the
// combatant of (camp, pos).
class ChangeHeroLog {
public:
    void Update(const nlohmann::json& obj);

    int32_t camp = 0;
    int32_t templeteId = -1;
    int32_t pos = 0;
};
