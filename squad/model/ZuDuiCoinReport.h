#pragma once
#include <cstdint>
#include <functional>
#include <string>

// The blood-essence spends of founding and renaming, reported to the channel once the server
// has taken them: founding on its success result, renaming on the squad record with the new
// name; a refusal (name taken, too little blood essence) drops the report.
class ZuDuiCoinReport {
public:
    static constexpr int32_t kCost = 100;
    static void ArmCreate(int64_t balance);
    static void ArmRename(const std::string& name, int64_t balance);
    // The squad result of message 1004 (type 21) and the own squad record (1068).
    static void OnGroupResult(int32_t value);
    static void OnSquad(const std::string& name);
    static void Clear();
    // Where reports go; empty: the channel SDK.
    static std::function<void(const std::string& type, const std::string& coinId, int64_t amount, int64_t balance)> sink;
};
