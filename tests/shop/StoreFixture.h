#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "startup/config/StaticShopPool.h"

class ShopDataVo;
class ShopItemCell;
class TianFuModel;

// The currency shops on the shop scene: the shop state, card and talent models, hand-made shop,
// equipment, hero and suit rows, and the channel reports caught.
class StoreTest : public ShopTest {
protected:
    StoreTest();
    ~StoreTest() override;

    struct Report {
        std::string type, coin;
        int64_t amount, balance;
        bool operator==(const Report&) const = default;
    };

    ShopDataVo& shop();
    TianFuModel& talents();
    void Card(bool on);
    StaticShopVo& AddRow(int32_t id, int32_t shopId, int32_t item, int32_t itemType, int32_t costType, int32_t costValue,
                         int32_t maxNum);
    void AddEquip(int32_t id, int32_t level, int32_t suit = 1, int32_t pos = 1, int32_t color = 3);
    void AddSuit(int32_t id, const std::string& name);
    // A pd 1052 with every list empty and every price 0, then `edit`.
    static nlohmann::json State(const nlohmann::json& edit = nlohmann::json::object());
    // A cell from the shop's cell template, bound to `row` and started.
    ShopItemCell* MakeCell(const StaticShopVo& row);

    std::vector<Report> reports;
};
