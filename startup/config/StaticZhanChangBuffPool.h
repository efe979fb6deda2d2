#pragma once
#include "startup/config/AttributeVo.h"
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

// A buff of the battlefield or of its event copy.
struct StaticZhanChangBuffVo {
    int32_t id = 0;
    std::vector<AttributeVo> atts;  // both parts of each item are integers
    std::string name;
    std::string desc;
    std::string icon;
    std::string iconDi;
    std::string iconDi2;

    StaticZhanChangBuffVo() = default;
    explicit StaticZhanChangBuffVo(const TableCells& cells);
};

// Two instances: the battlefield's buffs and the event copy's, each from its own file.
class StaticZhanChangBuffPool : public StaticRowPool<StaticZhanChangBuffVo> {
public:
    const StaticZhanChangBuffVo* GetStaticDataVo(int32_t id) const;
};
