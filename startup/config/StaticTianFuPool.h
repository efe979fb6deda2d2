#pragma once
#include "startup/config/SkillAttributeVo.h"
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

// One talent with its opening level, skill, attributes and prerequisites.
struct StaticHeroTianFuVo {
    int32_t id = 0;
    int32_t type = 0;
    std::string name;
    std::string desc;
    std::string icon;
    int32_t openLevel = 0;
    int32_t openSkillId = 0;
    std::vector<SkillAttributeVo> skillAttributes;
    std::string qianzStr;  // the prerequisite cell whole; "-1|-1" keeps the talent out of the lists
    std::vector<int32_t> qianzId;
    std::vector<int32_t> qianzLevel;
    int32_t maxLevel = 0;
    int32_t levelUpId = 0;
    int32_t openHeroLevel = 0;
    int32_t zhuansheng = 0;

    StaticHeroTianFuVo() = default;
    explicit StaticHeroTianFuVo(const TableCells& cells);
};

class StaticTianFuPool : public StaticRowPool<StaticHeroTianFuVo> {
public:
    const StaticHeroTianFuVo* GetStaticDataVo(int32_t id) const;
    const StaticHeroTianFuVo* GetStaticDataVoBySkillId(int32_t id) const;
    // The talents of a group, without the hidden ones.
    std::vector<const StaticHeroTianFuVo*> GetStaticDataVoByType(int32_t type) const;
};
