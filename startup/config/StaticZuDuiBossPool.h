/*
 * Declares a boss row with its drop text and attribute, and a pool searched by id.
 */
#pragma once
#include "startup/config/AttributeVo.h"
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// A boss on the squad adventure map.
struct StaticZuDuiBossVo {
    int32_t id = 0;
    int32_t templateId = 0;
    int32_t hp = 0;
    std::string drop;
    int32_t equipDropNum = 0;
    // A single attribute, not a list: parts after the second in its cell are not read.
    AttributeVo att;

    StaticZuDuiBossVo() = default;
    explicit StaticZuDuiBossVo(const TableCells& cells);
};

class StaticZuDuiBossPool : public StaticRowPool<StaticZuDuiBossVo> {
public:
    const StaticZuDuiBossVo* GetStaticDataVo(int32_t id) const;
};
