#pragma once
#include <nlohmann/json_fwd.hpp>

#include <vector>

struct StaticBiaoQingVo;

// The emoji the server unlocked for the player (pd 1136); free ones need no unlocking.
class BiaoQingModel {
public:
    static constexpr int kPd = 1136;

    // Replaces the list with the message's array "a"; throws MessageError on another shape.
    void Update(const nlohmann::json& obj);
    bool Usable(const StaticBiaoQingVo& row) const;

    std::vector<int> jieSuoList;
};
