#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/BusListeners.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

class HeroIcon;
class HeroVo;

// One place of the task hero grid: a tick when chosen, dark when another task holds the hero.
class ZuDuiTaskHeroCell : public plat::Component {
public:
    PLAT_COMPONENT(ZuDuiTaskHeroCell)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(std::shared_ptr<HeroVo> hero, std::function<void(std::shared_ptr<HeroVo>)> cb,
                std::shared_ptr<std::vector<std::shared_ptr<HeroVo>>> nowSelectHero);
    void ShowView();
    void CheckUp(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);

    std::shared_ptr<HeroVo> hero;
    std::function<void(std::shared_ptr<HeroVo>)> cb;
    std::shared_ptr<std::vector<std::shared_ptr<HeroVo>>> nowSelectHero;
    plat::Ref<HeroIcon> heroIcon;
    plat::Ref<plat::GameObject> gou;
    bool dark = false;

private:
    BusListeners listeners_;
};
