#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The currency spends of the shops (purchases and refreshes), reported to the channel once the
// server has taken them: the next pd 1052 answers the oldest waiting request; a refusal of the
// shop request (pd 1004) before it drops that request's report. One queue, oldest first, so a
// buy-all reports each row once.
class ShopPacket;

class ShopSpendReport {
public:
    // (currency type, amount charged) per currency of one request.
    using Spends = std::vector<std::pair<int32_t, int32_t>>;
    // Every shop request goes out through here, so that each pd 1052 answers the request it
    // belongs to; a request that spends nothing (a state check) waits with no spends.
    // `taken` runs with the reports, for a screen's own report of the same spend.
    static void Send(ShopPacket& pkt, const std::string& reason = "", Spends spends = {},
                     std::function<void()> taken = {});
    static void Arm(const std::string& reason, Spends spends, std::function<void()> taken = {});
    static void Clear();
    static size_t Waiting();
    static void OnShopData();
    static void OnResult(int requestId, int successType);
    // Where reports go; empty: the channel SDK.
    static std::function<void(const std::string& type, const std::string& coinId, int64_t amount, int64_t balance)> sink;
};
