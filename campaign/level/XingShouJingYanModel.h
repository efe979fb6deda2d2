#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

// The newbie level rewards already claimed (pd 1109).
class XingShouJingYanModel {
public:
    static constexpr int kPd = 1109;
    // "ids" replaces the list; a missing array or an entry that is not a 32-bit integer throws
    // MessageError and keeps the old list.
    void Update(const nlohmann::json& msg);
    bool HadGet(int32_t id) const;

    std::vector<int32_t> hadGetRewards;
};
