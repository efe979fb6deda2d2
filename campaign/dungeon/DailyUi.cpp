/*
 * Reports fights and purchases to the analytics objects, picks the reward entry a row shows, and
 * asks before a sweep. Each singleton is tested on its own, so one missing receiver doesn't stop
 * the others.
 */
#include "campaign/dungeon/DailyUi.h"

#include <cmath>

#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/TalkingDataManager.h"
#include "campaign/dungeon/DailyHooks.h"
#include "core/DataPool.h"
#include "core/UIDataModel.h"
#include "ui/panels/UIManager.h"

void DailyUi::QuestStart(const std::string& label, const std::string& name, const std::string& param1) {
    if (DataPool::instance && DataPool::instance->uiData) DataPool::instance->uiData->lastBattleLogString = label;
    if (TalkingDataManager::instance) TalkingDataManager::instance->BeginQuest(label);
    if (RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance) {
        sdk->lastBattleLog = name;
        sdk->lastBattleLogParam1 = param1;
        // Cleared so that details of an earlier fight don't stay attached to this one.
        sdk->lastBattleLogParam2.clear();
        sdk->lastBattleLogParam3.clear();
        sdk->lastBattleLogParam4.clear();
        sdk->ReportQuest(name, param1, "", "A", "", "");
    }
}

void DailyUi::ReportPurchase(const std::string& tradeType, int n) {
    if (TalkingDataManager::instance) TalkingDataManager::instance->OnPurchase(tradeType, n, 50);
    const int64_t balance = DataPool::instance ? DataPool::instance->roleVo.rmb : 0;
    // Spending is reported as a negative amount: n = 2 gives -100.
    if (RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance) sdk->ReportCoinTrade(tradeType, "3", int64_t(n) * -50, balance);
}

std::string DailyUi::FirstDrop(const std::string& drops, bool expBonus) {
    // Without a '#', find returns npos and substr takes the whole string.
    const std::string entry = drops.substr(0, drops.find('#'));
    if (!expBonus) return entry;
    const size_t a = entry.find('|');
    // npos is handed on from a to b, so an entry with fewer than two bars is returned unchanged.
    const size_t b = a == std::string::npos ? a : entry.find('|', a + 1);
    if (b == std::string::npos || entry.compare(0, a, "14") != 0) return entry;
    int64_t num = 0;
    try {
        // stoll throws when there is no number or it is out of range; the entry then keeps its
        // original amount.
        num = std::stoll(entry.substr(b + 1));
    } catch (const std::exception&) {
        return entry;
    }
    // With a bonus of 50, "14|0|100" grows by 1.5 and returns as "14|0|150"; fractions are rounded
    // down.
    const float bonus = float(DailyHooks::LaoQuAddExp()) / 100.f + 1.f;
    const auto grown = int64_t(std::floor(bonus * float(num)));
    return entry.substr(0, b + 1) + std::to_string(grown);
}

void DailyUi::AskSweep(int attempts, const CallBackFunctionWithObject& ok) {
    if (attempts < 1) return ScreenKit::Tip("挑战次数不足");
    if (UIManager::instance) UIManager::instance->CreateConfirmPanel("是否消耗1次挑战次数扫荡1次最高通关副本？", ok);
}
