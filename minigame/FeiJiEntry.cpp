/*
 * Checks the UI manager and the battle flags before it changes anything, then opens the two panels
 * and publishes the cleared entry hint to the hub. The hint is cleared even when the main panel
 * fails to open.
 */
#include "minigame/FeiJiEntry.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "minigame/FeiJiReads.h"
#include "minigame/data/FeiJiDataPool.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

bool FeiJiEntry::Open() {
    UIManager* ui = UIManager::instance;
    if (!ui) return false;
    const DataPool* data = DataPool::instance;
    if (data && (data->inBossBattle || data->inFuBenBattle)) {
        ui->CreateTipsPanel("正在战斗中，不可进入活动");
        return false;
    }
    ScreenKit::Open(PANEL_ID::FeiJiBattlePanel);
    const bool opened = ScreenKit::Open(PANEL_ID::FeiJiMainPanel) != nullptr;
    if (FeiJiDataPool* pool = FeiJiDataPool::instance) {
        pool->tip = false;
        // Renewed before the event below is raised, so a listener that reads the hub's copy finds
        // false.
        FeiJiReads::CopyTip(*pool);
    }
    if (EventCenter::instance) EventCenter::instance->CallEvent(FeiJiDataPool::kPd, EventParam());
    return opened;
}
