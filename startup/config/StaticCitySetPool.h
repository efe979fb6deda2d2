#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A region of the city picker and its cities.
struct StaticCitySetVo {
    std::string name1;
    std::vector<std::string> name2;

    StaticCitySetVo() = default;
    explicit StaticCitySetVo(const TableCells& cells);
};

class StaticCitySetPool : public StaticRowPool<StaticCitySetVo> {
public:
    const StaticCitySetVo* GetStaticDataVo(const std::string& name1) const;
    void AddData(const std::vector<std::string_view>& lineArray) override;

    // Every region name in file order, duplicates included.
    std::vector<std::string> cityname1;
};
