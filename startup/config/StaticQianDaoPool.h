#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

struct StaticQianDaoRewardVo {
    int32_t day = 0;
    std::string reward;

    StaticQianDaoRewardVo(int32_t d, std::string r) : day(d), reward(std::move(r)) {}
};

// One month of the monthly sign-in: a reward per day, from column 1 on (column n is day n).
struct StaticQianDaoVo {
    int32_t month = 0;
    std::vector<StaticQianDaoRewardVo> rewards;

    StaticQianDaoVo() = default;
    explicit StaticQianDaoVo(const TableCells& cells);
};

class StaticQianDaoPool : public StaticRowPool<StaticQianDaoVo> {
public:
    const StaticQianDaoVo* GetStaticDataVo(int32_t month) const;
};
