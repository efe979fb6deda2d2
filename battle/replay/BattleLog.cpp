/*
 * Turns a finished record into one win or loss notice for the modes that count as quests. The
 * notice goes to the onQuest listener, then to the TalkingData manager, then to the channel SDK,
 * each only if present.
 */
#include "battle/replay/BattleLog.h"

#include <string>

#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/TalkingDataManager.h"
#include "battle/record/BattleModel.h"
#include "battle/record/BattleTypeDefine.h"
#include "core/DataPool.h"
#include "core/UIDataModel.h"

std::function<void(const std::string&, const std::string&)> BattleLog::onQuest;

void BattleLog::Report(const BattleModel& record) {
    const int t = record.battleType;
    std::string quest;
    if (t == BattleTypeDefine::WUJIN) {
        quest = "无尽" + std::to_string(record.param);
    } else if (t == 2 || t == 5 || t == 6 || t == 7 || t == 8 || t == 9 || t == 11 || t == 13 ||
               (t == BattleTypeDefine::FUBEN && record.operate == 2)) {
        const DataPool* pool = DataPool::instance;
        // This text was stored beforehand rather than built from the record. Without the pool it
        // is empty, and the report still goes out under that empty name.
        quest = pool && pool->uiData ? pool->uiData->lastBattleLogString : std::string();
    } else {
        return;
    }
    const bool win = record.winCamp == 1;
    if (onQuest) onQuest(quest, win ? "S" : "F");
    if (TalkingDataManager* td = TalkingDataManager::instance) {
        if (win) td->SuccessQuest(quest);
        else td->FailQuest(quest);
    }
    if (RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance)
        sdk->ReportQuest(sdk->lastBattleLog, sdk->lastBattleLogParam1, "", win ? "S" : "F", "", "");
}
