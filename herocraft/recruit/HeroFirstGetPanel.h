#pragma once
#include <functional>
#include <vector>

#include "startup/config/StaticHeroPool.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UISprite;
class Widget;
} // namespace plat

// The pop-up of a newly obtained hero: the animated hero, its name, grade, stars and battle
// duty. The close button works only after `closeTime`; when the pop-up goes it hands its hero to
// `cb` and raises PnClose.
class HeroFirstGetPanel : public BasePanel {
public:
    PLAT_COMPONENT(HeroFirstGetPanel)
    using CloseCallback = std::function<void(const StaticHeroVo&)>;

    void Fields(plat::FieldVisitor& v) override;

    virtual void Create(const StaticHeroVo& hero, CloseCallback callback);
    virtual void ShowView();
    virtual void BtnClick(plat::GameObject* btn);
    // The back key presses the close button: it does what a tap on that button does.
    void ClickCloseBg(plat::GameObject* goObj) override;

    float closeTime = 2.5f;
    bool closeEnable = false;
    CloseCallback cb;
    StaticHeroVo staticHeroVo;
    bool hasHero = false;
    plat::Ref<plat::GameObject> tsHero, trsEft0, btnClose;
    plat::Ref<plat::UILabel> txtName, txtDingWei;
    plat::Ref<plat::UISprite> imgColor, imgColorBg, imgDingWei, imgDingWeiBg;
    std::vector<plat::Ref<plat::Widget>> stars;
    plat::Ref<plat::Widget> starContainer;

protected:
    void Start() override;
    void OnDestroyed() override;
};
