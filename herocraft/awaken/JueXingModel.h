#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

#include "hero/skill/Active7Vo.h"

// Awakening (pd 1108): the running awakening task and whose it is, and the awakened hero
// templates. The server owns it; the screens and other features read it.
class JueXingModel {
public:

    Active7Vo task;
    int32_t id = -1; // template whose task runs, -1 none
    std::vector<int32_t> heros;

    // "task", "id" and "heros" are required: a message missing one or holding one of another
    // type throws MessageError and changes nothing; a hero entry that is no integer is skipped.
    void Update(const nlohmann::json& msg);
    bool IsJueXing(int32_t templateId) const;

    // The current player's model; none without player data.
    static JueXingModel* Current();
};
