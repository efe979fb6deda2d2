#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The shard and bond spends of the artifact screens, reported to the channel once the state
// message that answers the request arrives (1095 or 1103): the client cannot know a spend was
// taken before that. A pd 1004 answering an artifact request first is a refusal and drops the
// oldest waiting report. Balances are the role's at the answer.
class ShenQiSpendReport {
public:
    struct Trade {
        std::string reason;
        int32_t type = 0; // reward type: 32 shards, 18 bond points
        int64_t amount = 0;
    };
    static void Arm(std::vector<Trade> trades);
    static void Clear();
    static size_t Waiting();
    static void OnState();
    static void OnResult(int requestId);
};
