#pragma once
#include "startup/config/StaticPoolBase.h"
#include "startup/config/TableLookup.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The quiz settings; only the first row is read.
struct StaticDaTiVo {
    int32_t goldNum = 0;
    int32_t caoyaoNum = 0;
    int32_t wujinbiNum = 0;
    int32_t jingjibiNum = 0;
    int32_t jiBanNum = 0;
    std::string rightReward;
    std::string wrongReward;
    int32_t freeTime = 0;
    int32_t buyTime = 0;
    int32_t jifen1 = 0;
    std::string jifenReward1;
    int32_t jifen2 = 0;
    std::string jifenReward2;
    int32_t jifen3 = 0;
    std::string jifenReward3;
    int32_t jifen4 = 0;
    std::string jifenReward4;
    int32_t jifen5 = 0;
    std::string jifenReward5;

    StaticDaTiVo() = default;
    explicit StaticDaTiVo(const TableCells& cells);
};

class StaticDaTiPool : public StaticRowPool<StaticDaTiVo> {
public:
    // The settings row; none when the table has no data row.
    const StaticDaTiVo* GetStaticDataVo() const { return TableLookup::FirstRow(datapool); }
};
