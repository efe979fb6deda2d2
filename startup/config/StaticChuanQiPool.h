/*
 * Defines a stage row and a pool that finds it by id.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A stage of a retired legend mode.
struct StaticChuanQiVo {
    int32_t id = 0;
    std::string levelName;
    std::string desc;
    int32_t needTili = 0;
    bool canPk = false;
    std::string dropDesc;
    int32_t openLevel = 0;

    StaticChuanQiVo() = default;
    explicit StaticChuanQiVo(const TableCells& cells);
};

class StaticChuanQiPool : public StaticRowPool<StaticChuanQiVo> {
public:
    // Gives the first row with this id, or null when there is none.
    const StaticChuanQiVo* GetStaticDataVo(int32_t id) const;
};
