#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The currency spends of the wax museum, reported to the channel once the server has taken
// them: a level-up's gold and bond points on the pd 1092 that answers it (a pd 1004 answering
// request 263 first is a refusal and drops the oldest waiting level-up), an exchange's wax
// coins on the pd 1004 that reports it done. Balances are the role's at the answer.
class LaXiangSpendReport {
public:
    struct Trade {
        std::string reason;
        int32_t type = 0; // reward type: 1 gold, 18 bond points, 30 wax coins
        int64_t amount = 0;
    };
    static void ArmLevelUp(std::vector<Trade> trades);
    static void ArmExchange(Trade trade);
    // A draw sent with `coins` held.
    static void ArmDraw(int64_t coins);
    static void Clear();
    static size_t Waiting();
    static void OnLaXiang();
    static void OnResult(int requestId);
};
