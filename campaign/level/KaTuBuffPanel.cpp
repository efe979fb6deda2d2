/*
 * Fills the popup's two labels once on start, from the fuben model's reduction and the zhuanshen
 * count, then books a timed close through the UI manager.
 */
#include "campaign/level/KaTuBuffPanel.h"

#include <algorithm>

#include "campaign/level/FubenModel.h"
#include "campaign/level/GameLevelHooks.h"
#include "core/DataPool.h"
#include "core/TimeLine.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/UIManager.h"

void KaTuBuffPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtBuff", txtBuff);
    v.Field("txtDesc", txtDesc);
}

std::string KaTuBuffPanel::Desc(int zhuanshen) {
    // Grows by 2 per zhuanshen from a base of 5 and stops at 25: 0 gives 5, 3 gives 11, 10 or more
    // gives 25.
    return "[CA7979]每日凌晨0点后，当前关卡怪物属性削弱[-][D95922]" + std::to_string(std::min(2 * zhuanshen + 5, 25)) +
           "%[-][CA7979].[-][D9222C]50%[-][CA7979]上限[-]";
}

void KaTuBuffPanel::Start() {
    const DataPool* pool = DataPool::instance;
    const int buff = pool && pool->fubenModel ? pool->fubenModel->jianBuff : 0;
    if (txtBuff) txtBuff->SetText(std::to_string(buff) + "%");
    if (txtDesc) txtDesc->SetText(Desc(GameLevelHooks::ZhuanShen()));
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &KaTuBuffPanel::CloseSelf), kShowTime, {}, gameObject());
}

void KaTuBuffPanel::CloseSelf(const EventParam&) {
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::KaTuBuffPanel);
}

void KaTuBuffPanel::OnDestroyed() {
    // The close goes by panel id, not by instance, so a pending one is taken back when the panel
    // goes early.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &KaTuBuffPanel::CloseSelf));
    BasePanel::OnDestroyed();
}
