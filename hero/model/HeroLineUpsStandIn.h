#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "hero/model/HeroLineUps.h"

// The line-ups as pd 1047 pushes them, kept only for the hero model's questions until the
// line-up feature brings its own BuZhenVo. Every push replaces the whole state.
class HeroLineUpsStandIn : public HeroLineUps {
public:
    struct LineUp {
        int32_t id = 0;
        std::string name;
        std::vector<int32_t> poses;
    };

    static HeroLineUpsStandIn& Instance();

    // pd 1047: {"b"?, "a", "c", "buzhen": [int], "arys": [{"id", "a"?, "poses": [int]}]}.
    // Throws MessageError (nothing changed) when a field is missing or ill-typed.
    void Update(const nlohmann::json& msg);
    void Reset();

    int GetHeroPos(int32_t heroIndex, int sysId) const override;
    std::vector<int32_t> GetZhenRong(int sysId) const override;
    std::vector<int32_t> GetIndexZhenRong(int buzhenIndex) const override;
    std::vector<int32_t> GetZhuXianHeros() const override;
    int nowFuBenIndex() const override { return fuBenIndex; }

    int32_t fuBenIndex = 0;
    int32_t wuJinIndex = 6;
    std::vector<int32_t> poses = std::vector<int32_t>(6, 0);
    std::vector<LineUp> buzhens;
    std::vector<int32_t> allIndex;

private:
    int SysIndex(int sysId) const;
};
