#pragma once
#include "startup/config/StaticPoolBase.h"

#include <optional>
#include <string>

// The first-recharge and card rewards: one row.
struct StaticShouChongVo {
    std::string shouchong;
    std::string yueka;
    std::string jika;
    std::string zska;

    StaticShouChongVo() = default;
    explicit StaticShouChongVo(const TableCells& cells);
};

// Keeps the first data line only; none until a file with a data line is read.
class StaticShouChongPool : public StaticPoolBase {
public:
    std::optional<StaticShouChongVo> datapool;

    void AddData(const std::vector<std::string_view>& lineArray) override;
};
