/*
 * Holds spends that were sent but not yet answered and reports them when the answer arrives. The
 * Arm methods append to one of three first-in, first-out queues, and OnLaXiang or OnResult takes
 * the oldest entry off the matching one. Answers carry no link to their entry, so arming has to
 * follow the order of sending.
 */
#include "herocraft/waxmuseum/LaXiangSpendReport.h"

#include <deque>

#include "account/sdk/RedovEdaSDKHelper.h"
#include "core/RoleVo.h"
#include "herocraft/waxmuseum/LaXiangDuiHuanPacket.h"
#include "herocraft/waxmuseum/LaXiangPacket.h"

namespace {
using Trades = std::vector<LaXiangSpendReport::Trade>;
std::deque<Trades>& LevelUps() {
    static std::deque<Trades> pending;
    return pending;
}
std::deque<Trades>& Exchanges() {
    static std::deque<Trades> pending;
    return pending;
}

// The entry leaves the queue even when no SDK is present, so later answers still meet their own
// entry.
void Report(std::deque<Trades>& queue) {
    if (queue.empty()) return;
    const Trades trades = std::move(queue.front());
    queue.pop_front();
    RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance;
    if (!sdk) return;
    for (const auto& t : trades) sdk->ReportCoinTrade(t.reason, std::to_string(t.type), t.amount, RoleVo::GetResByType(t.type));
}
std::deque<int64_t>& Draws() {
    static std::deque<int64_t> pending;
    return pending;
}
} // namespace

void LaXiangSpendReport::ArmDraw(int64_t coins) { Draws().push_back(coins); }

void LaXiangSpendReport::ArmLevelUp(std::vector<Trade> trades) { LevelUps().push_back(std::move(trades)); }
void LaXiangSpendReport::ArmExchange(Trade trade) { Exchanges().push_back({std::move(trade)}); }

void LaXiangSpendReport::Clear() {
    LevelUps().clear();
    Exchanges().clear();
    Draws().clear();
}

size_t LaXiangSpendReport::Waiting() { return LevelUps().size() + Exchanges().size() + Draws().size(); }

void LaXiangSpendReport::OnLaXiang() {
    Report(LevelUps());
    if (Draws().empty()) return;
    const int64_t before = Draws().front();
    Draws().pop_front();
    // The cost is worked out from balances: 500 held at sending and 400 now reports -100. The role
    // must therefore be up to date before this runs.
    const int64_t now = RoleVo::GetResByType(30);
    if (RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance) sdk->ReportCoinTrade("蜡像抽奖", "30", now - before, now);
}

void LaXiangSpendReport::OnResult(int requestId) {
    if (requestId == LaXiangDuiHuanPacket::kPktId) Report(Exchanges());
    else if (requestId == LaXiangPacket::kPktId && !LevelUps().empty()) LevelUps().pop_front();
}
