#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
} // namespace plat
class EndlessScrollView;
class HeroVo;
class MainRoleSkill;
class SelectGroup;

// The main role's skills (panel 17): three active and two passive fighting slots with their
// casting rates, the unlocked skills on four tabs, and upgrade all.
class MainRoleSkillPanel : public BasePanel {
public:
    PLAT_COMPONENT(MainRoleSkillPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(std::shared_ptr<HeroVo> vo);
    void ChangePage(int index);
    void ShowView();
    void BtnClick(plat::GameObject* btn);
    // After the confirm: the request, the effects on the upgradable slots, the spend report.
    void YiJianShengJi();

    std::shared_ptr<HeroVo> hero;
    plat::Ref<MainRoleSkill> zhudong1, zhudong2, zhudong3, beidong1, beidong2;
    plat::Ref<plat::UILabel> txtAttackRate, txtDefenceRate;
    plat::Ref<SelectGroup> selectGroup;
    int nowType = 1;
    std::vector<plat::Ref<plat::GameObject>> pts;
    plat::Ref<plat::GameObject> yijianPt, btnYiJian;
    plat::Ref<EndlessScrollView> myScroller;
    bool ifScroll = true;
    std::vector<bool> blShengJi;
    int64_t lastGold = 0;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void OnHeroes(const EventParam&);
    bool listening_ = false;
};
