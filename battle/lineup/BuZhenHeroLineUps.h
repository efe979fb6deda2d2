#pragma once
#include "hero/model/HeroLineUps.h"

// What the hero model reads of the line-ups, answered from the player data's BuZhenVo; with no
// BuZhenVo (no player data yet) no hero stands in a line-up.
class BuZhenHeroLineUps : public HeroLineUps {
public:
    static BuZhenHeroLineUps& Instance();

    int GetHeroPos(int32_t heroIndex, int sysId) const override;
    std::vector<int32_t> GetZhenRong(int sysId) const override;
    std::vector<int32_t> GetIndexZhenRong(int buzhenIndex) const override;
    std::vector<int32_t> GetZhuXianHeros() const override;
    int nowFuBenIndex() const override;
};
