#pragma once
#include <cstdint>
#include <vector>

// What the hero model reads of the line-ups, without depending on the line-up feature (which
// stands above it): that feature's BuZhenVo sets `current`; until then a stand-in reads pd 1047.
class HeroLineUps {
public:
    virtual ~HeroLineUps() = default;
    // The line-up position of a hero in line-up `buzhenIndex`, -1 when it is not placed there.
    virtual int GetHeroPos(int32_t heroIndex, int buzhenIndex) const = 0;
    // Every hero index standing in some line-up (sysId -1) or in the main-line ones (sysId 0).
    virtual std::vector<int32_t> GetZhenRong(int sysId) const = 0;
    // The hero indexes of one saved line-up.
    virtual std::vector<int32_t> GetIndexZhenRong(int buzhenIndex) const = 0;
    // The heroes of the main-line line-up, in slot order.
    virtual std::vector<int32_t> GetZhuXianHeros() const = 0;
    virtual int nowFuBenIndex() const = 0;

    static HeroLineUps* current;
};
