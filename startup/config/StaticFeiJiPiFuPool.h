#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One skin bonus: "att|addType|value"; addType 1 a percentage, 0 a fixed amount.
struct FeiJiAttributeVo {
    int32_t att = 0;
    int32_t addType = 0;
    int32_t value = 0;

    FeiJiAttributeVo() = default;
    // An empty text leaves all three 0.
    FeiJiAttributeVo(std::string_view text, size_t column);
};

// An aeroplane skin; id 0 is the default skin.
struct StaticFeiJiPiFuVo {
    int32_t id = 0;
    std::string icon;
    std::string name;
    std::vector<FeiJiAttributeVo> atts;
    std::string desc;

    StaticFeiJiPiFuVo() = default;
    explicit StaticFeiJiPiFuVo(const TableCells& cells);
};

class StaticFeiJiPiFuPool : public StaticRowPool<StaticFeiJiPiFuVo> {
public:
    const StaticFeiJiPiFuVo* GetStaticDataVo(int32_t id) const;
};
