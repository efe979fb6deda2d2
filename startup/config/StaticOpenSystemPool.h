#pragma once
#include "startup/config/StaticGuanKaPool.h"

#include <cstdint>
#include <string>

// The announcement of a feature the first time its panel opens: a note, a story, or both.
struct StaticJuQingDialogVo : StaticGuanKaJuQingVo {
    std::string panelDesc;  // empty: no note

    StaticJuQingDialogVo() = default;
    explicit StaticJuQingDialogVo(const TableCells& cells);
};

class StaticOpenSystemPool : public StaticRowPool<StaticJuQingDialogVo> {
public:
    const StaticJuQingDialogVo* GetStaticDataVo(int32_t id) const;
};
