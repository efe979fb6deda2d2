/*
 * Keeps diamond spends in a first-in, first-out queue until the server answers. Arm appends one,
 * OnTianFu takes the oldest and reports it as a negative amount together with the current balance,
 * and OnResult drops the oldest unreported.
 */
#include "herocraft/talent/TianFuSpendReport.h"

#include <deque>
#include <utility>

#include "account/sdk/RedovEdaSDKHelper.h"
#include "herocraft/talent/TianFuPacket.h"
#include "herocraft/talent/TianFuTables.h"

namespace {
std::deque<std::pair<std::string, int32_t>>& Pending() {
    static std::deque<std::pair<std::string, int32_t>> pending;
    return pending;
}
} // namespace

void TianFuSpendReport::Arm(const std::string& reason, int32_t diamonds) { Pending().emplace_back(reason, diamonds); }
void TianFuSpendReport::Clear() { Pending().clear(); }
size_t TianFuSpendReport::Waiting() { return Pending().size(); }

void TianFuSpendReport::OnTianFu() {
    if (Pending().empty()) return;
    // Copied, because pop_front destroys the entry before the report uses it.
    const auto [reason, diamonds] = Pending().front();
    Pending().pop_front();
    if (RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance) sdk->ReportCoinTrade(reason, "3", -int64_t(diamonds), TianFuTables::Rmb());
}

void TianFuSpendReport::OnResult(int requestId) {
    if (requestId == TianFuPacket::kPktId && !Pending().empty()) Pending().pop_front();
}
