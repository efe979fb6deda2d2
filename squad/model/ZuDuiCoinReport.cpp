/*
 * Holds at most one pending founding and one pending rename, each armed with its balance and
 * reported once the matching server answer arrives. The state is shared by the whole process, so
 * Clear is needed to forget spends that were never answered.
 */
#include "squad/model/ZuDuiCoinReport.h"

#include <optional>

#include "account/sdk/RedovEdaSDKHelper.h"

namespace {

struct Pending {
    std::string type;
    std::string name; // the new name a rename waits for
    int64_t balance = 0;
};
// Arming again overwrites the pending entry of that kind.
std::optional<Pending> create_, rename_;

void Report(const Pending& p) {
    // A set sink replaces the SDK; with neither present the report is dropped. The cost goes out
    // negated, as -100.
    if (ZuDuiCoinReport::sink) ZuDuiCoinReport::sink(p.type, "19", -ZuDuiCoinReport::kCost, p.balance);
    else if (RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance) sdk->ReportCoinTrade(p.type, "19", -ZuDuiCoinReport::kCost, p.balance);
}

} // namespace

std::function<void(const std::string&, const std::string&, int64_t, int64_t)> ZuDuiCoinReport::sink;

void ZuDuiCoinReport::ArmCreate(int64_t balance) { create_ = Pending{"创建小队", {}, balance}; }
void ZuDuiCoinReport::ArmRename(const std::string& name, int64_t balance) { rename_ = Pending{"小队改名", name, balance}; }

void ZuDuiCoinReport::OnGroupResult(int32_t value) {
    if (value == 4 && create_) {
        Report(*create_);
        create_.reset();
    } else if (value == 1 || value == 3) {
        // Name taken or too little blood essence: nothing was spent.
        create_.reset();
        // The refusal does not say which request it answers, so both are dropped.
        rename_.reset();
    }
}

void ZuDuiCoinReport::OnSquad(const std::string& name) {
    // Squad records with another name leave the rename waiting.
    if (rename_ && rename_->name == name) {
        Report(*rename_);
        rename_.reset();
    }
}

void ZuDuiCoinReport::Clear() {
    create_.reset();
    rename_.reset();
}
