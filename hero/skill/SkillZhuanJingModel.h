#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

#include "hero/skill/Active7Vo.h"

// Skill specialisation (pd 1127): the task set that runs (at most one hero at a time) and the
// heroes whose specialisation is active, both by hero template id.
class SkillZhuanJingModel {
public:
    static constexpr int kPd = 1127;

    std::vector<Active7Vo> tasks;
    int32_t heroId = -1;
    std::vector<int32_t> heros;

    // A message that does not read throws MessageError and leaves the model as it was.
    void Update(const nlohmann::json& msg);
    bool HasHero(int32_t templateId) const;
};
