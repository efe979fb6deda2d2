#pragma once
#include <memory>

#include "ui/panels/BasePanel.h"

class HeroIcon;
class HeroVo;
struct StaticHeroVo;

// The split confirmation (330): the hero now, after the split and the returned copy; OK sends
// the split and closes.
class ChaiJieConfirmPanel : public BasePanel {
public:
    PLAT_COMPONENT(ChaiJieConfirmPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(std::shared_ptr<HeroVo> hero1, std::shared_ptr<HeroVo> hero2, const StaticHeroVo* staticHero);
    void BtnClick(plat::GameObject* btn);

    plat::Ref<HeroIcon> hero0, hero1, hero2;
    plat::Ref<plat::GameObject> btnOK;

    std::shared_ptr<HeroVo> vo1, vo2;
    const StaticHeroVo* staticHero = nullptr;

private:
    bool sent_ = false;
};
