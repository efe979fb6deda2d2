#pragma once
#include <memory>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"

namespace plat {
class GameObject;
class UILabel;
class UISprite;
class UITexture;
class Widget;
} // namespace plat
class HeroVo;
struct StaticHeroVo;
struct StaticSkillVo;

// The hero screen's attribute tab (template "UI/HeroPanel/New/HeroPanelShuXingComponent"),
// made on the first selection of tab 0 and kept.
class HeroPanelShuXingComponent : public plat::Component {
public:
    PLAT_COMPONENT(HeroPanelShuXingComponent)

    void Fields(plat::FieldVisitor& v) override;

    // On every selection of the tab and every paging while it is selected.
    void Create(std::shared_ptr<HeroVo> nowHero, const StaticHeroVo* staticHero);
    // The hero screen pushes its red-dot flags.
    void UpdateTianFuPt(bool show);
    void UpdateJiNengMainPt(bool show);
    void UpdateJiNengHeroPt(bool show);

    // The dynamic part (every Create and every hero push) and the static part (every Create).
    void ShowView();
    void ShowStatic();
    void ShowSkill();
    void ShowSkillZhuanJingIcon();
    void ShowJueXing();
    // The one-click upgrade of every skill; the number of requests sent.
    int YiJianShengJi();
    // Skills open once the campaign passes 1-35 or after a reincarnation.
    static bool SkillsUnlocked();

    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::UILabel> txtShiFaLv, txtShengMing, txtExp1, txtExp2, txtLevel;
    plat::Ref<plat::UILabel> txtNumDesc1, txtNum1, txtNumDesc2, txtNum2, txtDingWei;
    plat::Ref<plat::UISprite> expBar, imgDingWei, imgDingWei2, imgSkillDi, imgJueXing;
    std::vector<plat::Ref<plat::UISprite>> imgZhuanJing;
    std::vector<plat::Ref<plat::UITexture>> skillIcons;
    std::vector<plat::Ref<plat::UILabel>> skillLevels;
    plat::Ref<plat::GameObject> btnShuXing, btnTianfu, btnMianSkill, btnSkill, btnSkillShengJi, btnSkin, btnZhuanJi,
        btnLiHui;
    plat::Ref<plat::Widget> containerCenter;
    plat::Ref<plat::GameObject> groupSkill, groupMain;
    plat::Ref<plat::GameObject> tianFuPt, jiNengMainPt, jiNengHeroPt;

    int nowHeroIndex = 0;
    std::shared_ptr<HeroVo> nowHero;
    const StaticHeroVo* staticHero = nullptr;
    std::vector<const StaticSkillVo*> staticSkillVos;

protected:
    void OnDestroyed() override;

private:
    void Listen();
    void OnHeroes(const EventParam&);
    void OnZhuanJing(const EventParam&);
    void OnJueXing(const EventParam&);
    void Bind(plat::Ref<plat::GameObject>& btn);
    bool listening_ = false;
    bool bound_ = false;
};
