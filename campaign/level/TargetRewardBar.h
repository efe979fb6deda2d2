#pragma once
#include "startup/config/StaticTargetRewardPool.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
}
class DropItem;

// One stage target of the list: its stage, its reward or speed, done or not.
class TargetRewardBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(TargetRewardBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void Show();
    void BtnClick(plat::GameObject* goObj) override;

    StaticTargetRewardVo rewardVo;
    plat::Ref<DropItem> drop;
    plat::Ref<plat::GameObject> imgSpeed, weiwancheng, yiwancheng;
    plat::Ref<plat::UILabel> txtSpeed, txtSpeedInfo, txtLevel;

protected:
    void Start() override;
};
