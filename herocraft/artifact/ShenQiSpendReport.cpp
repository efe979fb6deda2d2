/*
 * Keeps a first-in, first-out queue of spend batches. Arm appends a batch, OnState reports and
 * removes the oldest, and OnResult drops it unreported. Answers are matched by order alone, so
 * batches must be armed in the order their requests go out.
 */
#include "herocraft/artifact/ShenQiSpendReport.h"

#include <deque>

#include "account/sdk/RedovEdaSDKHelper.h"
#include "core/RoleVo.h"
#include "herocraft/artifact/ShenQiPacket.h"
#include "herocraft/artifact/ShenQiTables.h"

namespace {
std::deque<std::vector<ShenQiSpendReport::Trade>>& Pending() {
    static std::deque<std::vector<ShenQiSpendReport::Trade>> pending;
    return pending;
}
} // namespace

void ShenQiSpendReport::Arm(std::vector<Trade> trades) { Pending().push_back(std::move(trades)); }
void ShenQiSpendReport::Clear() { Pending().clear(); }
size_t ShenQiSpendReport::Waiting() { return Pending().size(); }

void ShenQiSpendReport::OnState() {
    if (Pending().empty()) return;
    // Taken off the queue before the SDK and role checks, so an answer uses up its batch even when
    // nothing can be reported.
    const std::vector<Trade> trades = std::move(Pending().front());
    Pending().pop_front();
    RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance;
    const RoleVo* role = ShenQiTables::Role();
    if (!sdk || !role) return;
    for (const Trade& t : trades) {
        const int64_t balance = t.type == 18 ? role->jiban : role->shenqiSuiPian;
        sdk->ReportCoinTrade(t.reason, std::to_string(t.type), t.amount, balance);
    }
}

void ShenQiSpendReport::OnResult(int requestId) {
    if (requestId == ShenQiPacket::kPktId && !Pending().empty()) Pending().pop_front();
}
