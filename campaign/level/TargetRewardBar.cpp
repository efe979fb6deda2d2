/*
 * Draws one row of the target list. Create receives the row's data from the scroll list and Show
 * renders it through the helpers of TargetReward. Whether the target is reached is worked out from
 * the model on each Show and is not stored in the row.
 */
#include "campaign/level/TargetRewardBar.h"

#include "campaign/level/FubenModel.h"
#include "campaign/level/TargetReward.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/widgets/UILabel.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/BindTap.h"

void TargetRewardBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("drop", drop);
    v.Field("imgSpeed", imgSpeed);
    v.Field("txtSpeed", txtSpeed);
    v.Field("txtSpeedInfo", txtSpeedInfo);
    v.Field("txtLevel", txtLevel);
    v.Field("weiwancheng", weiwancheng);
    v.Field("yiwancheng", yiwancheng);
}

void TargetRewardBar::Start() {
    EndlessScrollerBar::Start();
    if (weiwancheng)
        BindTap(this, weiwancheng.Get(), "BtnClick", &TargetRewardBar::BtnClick);
}

void TargetRewardBar::Create(const std::any& data) {
    // The pointer form of any_cast yields null for another type instead of throwing; the row then
    // keeps its former data.
    if (const auto* row = std::any_cast<StaticTargetRewardVo>(&data)) rewardVo = *row;
    Show();
}

void TargetRewardBar::Show() {
    TargetReward::Display(rewardVo.reward, drop.Get(), imgSpeed.Get(), txtSpeed.Get(), txtSpeedInfo.Get());
    if (txtLevel) txtLevel->SetText(TargetReward::StageLabel(rewardVo.level));
    const DataPool* p = DataPool::instance;
    // The comparison is strict: at idle level 20 a target of 19 is done, while a target of 20 is
    // still open.
    const bool done = rewardVo.level < (p && p->fubenModel ? p->fubenModel->guajiLevel : 0);
    if (weiwancheng) weiwancheng->SetActive(!done);
    if (yiwancheng) yiwancheng->SetActive(done);
}

void TargetRewardBar::BtnClick(plat::GameObject* goObj) {
    EndlessScrollerBar::BtnClick(goObj);
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ChangeMainMenu, 2);
}
