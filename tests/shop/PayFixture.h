#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ShopFixture.h"

class PayModel;
class TalkingDataManager;

// The recharge screens on the shop scene: the recharge products (cards 1-3, diamonds 10-17), the
// cumulative-recharge rows of tiers 1 to 3, a player with a platform user id on server 5, and the
// pending-order writer.
class PayTest : public ShopTest {
protected:
    static constexpr int64_t kNow = 1700000000000; // 2023-11-14 22:13:20 UTC
    static constexpr int64_t kDay = 86400000;

    PayTest();
    ~PayTest() override;

    PayModel& pay();
    // A pd 1054 with every key at its empty value, then `edit`.
    static nlohmann::json State(const nlohmann::json& edit = nlohmann::json::object());
    void ReceiveState(const nlohmann::json& edit = nlohmann::json::object()) { Receive(State(edit)); }
    // Type-7 rows of `tier`: `count` rows from id 15 x tier + 5986 with amounts step, 2 x step, ...
    void AddLeiChongRows(int tier, int count, int step);
    std::vector<std::string> NativeNames() const;

    std::unique_ptr<TalkingDataManager> orders;
};
