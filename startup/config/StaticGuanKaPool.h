#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

// A story: lines of "speaker id|words", played after a level is passed.
struct StaticGuanKaJuQingVo {
    int32_t systemId = 0;
    std::vector<std::string> dialog;  // none for an empty cell

    StaticGuanKaJuQingVo() = default;
    explicit StaticGuanKaJuQingVo(const TableCells& cells);

protected:
    void ReadDialog(std::string_view cell);
};

class StaticGuanKaPool : public StaticRowPool<StaticGuanKaJuQingVo> {
public:
    const StaticGuanKaJuQingVo* GetStaticDataVo(int32_t id) const;
    const StaticGuanKaJuQingVo* GetLastStaticDataVo(int32_t id) const;
    // The stories of the levels from start to end, both included, in file order.
    std::vector<const StaticGuanKaJuQingVo*> GetLastStaticDataVoByLevel(int32_t start, int32_t end) const;
};
