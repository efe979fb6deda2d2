/*
 * Keeps a single pending knockout bet for the whole process and reports it as spent once the
 * bracket proves it was taken. Arm overwrites whatever was pending, a bracket message showing a
 * stake reports and clears it, and a generic result answering the bracket request drops it
 * unreported.
 */
#include "pvp/arena/knockout/XueZhanBetReport.h"

#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/TalkingDataManager.h"
#include "core/DataPool.h"
#include "pvp/arena/model/XueZhanBiWuPacket.h"
#include "pvp/arena/model/XueZhanModel.h"

namespace {
struct Pending {
    int32_t rank = 0, index = 0, stake = 0;
};
Pending& State() {
    static Pending p;
    return p;
}
} // namespace

void XueZhanBetReport::Arm(int32_t rank, int32_t index, int32_t stake) { State() = {rank, index, stake}; }

void XueZhanBetReport::OnBracket() {
    Pending& p = State();
    DataPool* pool = DataPool::instance;
    if (p.stake == 0 || !pool || !pool->xueZhanModel) return;
    const auto bout = pool->xueZhanModel->GetBiWuVo(p.rank, p.index);
    if (!bout || (bout->ya1 == 0 && bout->ya2 == 0)) return;
    const int32_t stake = p.stake;
    // The stake was copied out first because p refers to the very state reset here; a second
    // bracket message then finds stake 0 and reports nothing.
    Clear();
    const char* trade = "血战押注";
    if (TalkingDataManager::instance) TalkingDataManager::instance->OnPurchase(trade, 1, stake);
    if (RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance) sdk->ReportCoinTrade(trade, "3", -int64_t(stake), pool->roleVo.rmb);
}

void XueZhanBetReport::OnResult(int requestId) {
    if (requestId == XueZhanBiWuPacket().pktId) Clear();
}

void XueZhanBetReport::Clear() { State() = Pending(); }
bool XueZhanBetReport::Waiting() { return State().stake != 0; }
