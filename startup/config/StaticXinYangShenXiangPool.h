#pragma once
#include "startup/config/AttributeVo.h"
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <vector>

// One level of the faith statue of a reincarnation count: what it grants and what it costs.
struct StaticXinYangShenXiangVo {
    int32_t id = 0;
    int32_t level = 0;
    int32_t zhuanSheng = 0;
    std::vector<AttributeVo> atts;
    int64_t jinbi = 0;
    int32_t zuanshi = 0;
    int32_t caoyao = 0;
    int32_t heroId = 0;

    StaticXinYangShenXiangVo() = default;
    explicit StaticXinYangShenXiangVo(const TableCells& cells);
};

class StaticXinYangShenXiangPool : public StaticRowPool<StaticXinYangShenXiangVo> {
public:
    const StaticXinYangShenXiangVo* GetStaticDataVo(int32_t zhuanSheng, int32_t level) const;
};
