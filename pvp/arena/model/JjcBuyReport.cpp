/*
 * Holds back the spend report of bought tries until a role record confirms them. Arm notes how
 * many were asked for and the count before, OnRole reports the part by which the count rose, and
 * Clear drops what still waits. All of them share one process-wide state.
 */
#include "pvp/arena/model/JjcBuyReport.h"

#include <algorithm>
#include <cstdint>

#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/TalkingDataManager.h"
#include "core/DataPool.h"

namespace {
struct Pending {
    int32_t tries = 0;
    int32_t bought = 0; // tries bought as last known
};
Pending& State() {
    static Pending p;
    return p;
}
} // namespace

void JjcBuyReport::Arm(int32_t count, int32_t bought) {
    Pending& p = State();
    // The baseline is taken only when nothing waits; a second request must not move it past tries
    // not yet reported.
    if (p.tries == 0) p.bought = bought;
    p.tries += std::max(0, count);
}

void JjcBuyReport::OnRole(int32_t bought) {
    Pending& p = State();
    // After Arm(2, 3) and Arm(1, 3), three tries wait. OnRole(5) gives min(3, 5 - 3) = 2, reports
    // a spend of 20 and leaves one waiting.
    const int32_t added = std::min(p.tries, bought - p.bought);
    p.bought = bought;
    // A count that fell, as from 5 to 0, gives a negative number: nothing is reported, but the
    // baseline has already followed it.
    if (added <= 0) return;
    p.tries -= added;
    const char* reason = "竞技场购买次数";
    if (TalkingDataManager::instance) TalkingDataManager::instance->OnPurchase(reason, added, kPrice);
    const int64_t held = DataPool::instance ? DataPool::instance->roleVo.rmb : 0;
    if (RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance) sdk->ReportCoinTrade(reason, "3", -int64_t(kPrice) * added, held);
}

void JjcBuyReport::Clear() { State() = Pending(); }
int32_t JjcBuyReport::Waiting() { return State().tries; }
