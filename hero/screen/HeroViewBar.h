#pragma once
#include <any>
#include <memory>

#include "platform/runtime/GameObject.h"
#include "ui/lists/EndlessScrollerBar.h"

class HeroVo;
class SpineHeroView;

// One page of the hero screen's figure strip. It holds the hero's figure only while it is
// within one screen width of the strip's centre, and cycles the figure's animations on a tap.
class HeroViewBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(HeroViewBar)

    static constexpr const char* kTemplate = "UI/HeroPanel/New/HeroViewBar";
    static constexpr float kShowDistance = 720;

    // What the hero screen hands each page.
    struct Data {
        std::shared_ptr<HeroVo> hero;
        plat::Ref<plat::GameObject> center;
    };

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* goObj) override;

    plat::Ref<plat::GameObject> tsHero;
    plat::Ref<SpineHeroView> heroView;
    plat::Ref<plat::GameObject> tsCenter;
    int nowState = 0;
    std::shared_ptr<HeroVo> nowHero;

protected:
    void Update() override;

private:
    void DropFigure();
};
