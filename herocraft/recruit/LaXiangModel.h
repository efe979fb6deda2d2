#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

// One wax figure: a hero template the player has owned.
struct LaXiangVo {
    int32_t id = 0;
};

// The wax figures (pd 1092), as far as the new-hero pop-ups need them: records are kept by id
// in arrival order, a known id is updated in place and a new one appended, so everything past
// a remembered count is new.
class LaXiangModel {
public:
    std::vector<LaXiangVo> laxiangs;

    // {"laxiangs": [{"id": template}, ...]}; an element without an int "id" is logged and
    // skipped. A message without the list changes nothing.
    void UpdateLaXiang(const nlohmann::json& msg);
    const LaXiangVo* Get(int32_t id) const;
};
