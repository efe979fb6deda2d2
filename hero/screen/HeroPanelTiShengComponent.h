#pragma once
#include <memory>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"

namespace plat {
class GameObject;
class Widget;
} // namespace plat
class HeroVo;
struct StaticHeroVo;

// The hero screen's growth tab (template "UI/HeroPanel/New/HeroPanelTiShengComponent"), made on
// the first selection of tab 1 and kept.
class HeroPanelTiShengComponent : public plat::Component {
public:
    PLAT_COMPONENT(HeroPanelTiShengComponent)

    void Fields(plat::FieldVisitor& v) override;

    // On every selection of the tab and every paging while it is selected; sysId is the hero
    // screen's line-up id, handed on to the growth screen.
    void Create(std::shared_ptr<HeroVo> nowHero, const StaticHeroVo* staticHero, int sysId);
    void ShowView();
    void BtnClick(plat::GameObject* btn);

    void UpdateJinJiePt(bool show);
    void UpdateJiBanPt(bool show);
    void UpdateJueXingPt(bool show);
    void UpdateShenQiHeroPt(bool show);
    void UpdateShenQiMainPt(bool show);
    void UpdateDanYaoHeroPt(bool show);
    void UpdateDanYaoMainPt(bool show);
    void UpdateZhuanShengPt(bool show);
    void UpdateLeYuanPt(bool show);
    void UpdateZhuZhanPt(bool show); // both assist dots

    plat::Ref<plat::GameObject> groupHero, groupMain;
    plat::Ref<plat::Widget> topBtnContainerHero, topBtnContainerMain;
    plat::Ref<plat::GameObject> btnZhuZhan, btnChaiFen, btnJueXing, btnShenQi, btnJinJie, btnJiBan, btnYaoJi;
    plat::Ref<plat::GameObject> btnZhuZhanMain, btnShenQiMain, btnZhuanSheng, btnLeYuan, btnYaoJiMain, btnChengHao,
        btnChengJiu;
    plat::Ref<plat::GameObject> zhuZhanPt, jueXingPt, shenQiHeroPt, jinJiePt, jiBanPt, danYaoHeroPt;
    plat::Ref<plat::GameObject> zhuZhanMainPt, shenQiMainPt, zhuanShengPt, leYuanPt, danYaoMainPt;

    std::shared_ptr<HeroVo> nowHero;
    const StaticHeroVo* staticHero = nullptr;
    int sysId = 0;

protected:
    void OnDestroyed() override;

private:
    void OnRedraw(const EventParam&);
    bool listening_ = false;
    bool bound_ = false;
};
