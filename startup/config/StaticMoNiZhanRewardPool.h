#pragma once
#include "startup/config/StaticPoolBase.h"

#include <string>

// The bet-win chests of the simulated-battle betting, for 1, 3 and 5 won bets.
struct StaticMoNiZhanRewardVo {
    std::string reward1;
    std::string reward3;
    std::string reward5;

    StaticMoNiZhanRewardVo() = default;
    explicit StaticMoNiZhanRewardVo(const TableCells& cells);
};

class StaticMoNiZhanRewardPool : public StaticRowPool<StaticMoNiZhanRewardVo> {
public:
    // The first row; none only for an empty table.
    const StaticMoNiZhanRewardVo* GetStaticDataVo() const;
};
