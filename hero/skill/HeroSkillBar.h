#pragma once
#include <any>
#include <cstdint>
#include <memory>

#include "core/CallBack.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
class UISprite;
class UITexture;
} // namespace plat
class HeroVo;
struct SkillVo;
struct StaticSkillVo;

// One skill row of the hero skill screen and of the main role's skill list: level, cost of the
// next level and of upgrading to the limit, and the upgrade, lock, reset and slot actions. The
// hero is the hero screen's (UIDataModel.nowHeroPanelHero).
class HeroSkillBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(HeroSkillBar)

    void Fields(plat::FieldVisitor& v) override;
    // A std::shared_ptr<SkillVo>; none hides the row.
    void Create(const std::any& data) override;
    void Show();

    void ClickUp();
    void ClickYiJian();
    void ClickBg();
    void ClickLock();
    void ClickReset();
    // The upgrade-all event for a hero template: upgrades to the limit without any tip.
    void OnSkillYiJian(const EventParam& p);

    std::shared_ptr<SkillVo> skillVo;
    std::shared_ptr<HeroVo> nowHeroVo;
    int64_t maxPrice = 0;
    int64_t nextPrice = 0; // discounted; 0 without a next level

    plat::Ref<plat::UILabel> txtName, txtLevel, txtDesc, txtYingBi, txtYiJian, txtOpen, txtJueXing;
    plat::Ref<plat::UITexture> imgIcon;
    plat::Ref<plat::UISprite> imgType, btnLock;
    plat::Ref<plat::GameObject> btnUp, btnYiJian, btnBg, yzb, redpoint, btnReset;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    const StaticSkillVo* Row() const;
    bool InSlot() const;
    void PlayUpgrade();
    bool listening_ = false;
};
