#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// One offer of a shop.
struct StaticShopVo {
    int32_t recordId = 0;
    int32_t shopId = 0;
    int32_t itemId = 0;
    int32_t itemType = 0;
    int32_t costType = 0;
    int32_t costValue = 0;
    int32_t maxNum = 0;
    int32_t shuaxin = 0;
    std::string desc;
    int32_t costType2 = 0;
    int32_t costValue2 = 0;
    int32_t zhuanshen = 0;  // the reincarnation count the offer is listed for
    int32_t costValue3 = 0;

    StaticShopVo() = default;
    explicit StaticShopVo(const TableCells& cells);
};

class StaticShopPool : public StaticRowPool<StaticShopVo> {
public:
    const StaticShopVo* GetStaticDataVo(int32_t id) const;
    // The offers of a shop for the player's reincarnation count at the moment of the call.
    std::vector<const StaticShopVo*> GetStaticDataVoByType(int32_t type) const;

private:
    // Every cell of a shop screen looks its row up on each redraw: indexed as rows are added.
    mutable std::unordered_map<int32_t, size_t> byId_;
    mutable size_t indexed_ = 0;
};
