#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

// What the hero model reads of the line-ups, without depending on the line-up feature (which
// stands above it): that feature sets `current` at registration, answered from its BuZhenVo.
// Without it (`current` null) no hero stands in a line-up.
class HeroLineUps {
public:
    virtual ~HeroLineUps() = default;
    // The slot (0 to 5) of a hero in the line-up of system `sysId`; with -1 a position among
    // every hero placed in any line-up (only "0 or more" means something); -1 when absent.
    virtual int GetHeroPos(int32_t heroIndex, int sysId) const = 0;
    // The six slots of the line-up of a system id (0 the campaign's); -1 every placed hero.
    virtual std::vector<int32_t> GetZhenRong(int sysId) const = 0;
    // The six slots of one saved line-up; the main line-up's when no saved one has the id.
    virtual std::vector<int32_t> GetIndexZhenRong(int buzhenIndex) const = 0;
    // The union of the heroes of the main-line line-ups, zeros and repeats left out.
    virtual std::vector<int32_t> GetZhuXianHeros() const = 0;
    virtual int nowFuBenIndex() const = 0;
    // Runs after every hero push (pd 1025), before its bus event: the line-up power.
    virtual void UpDateZhanLi() {}

    static HeroLineUps* current;
};
