#pragma once
#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

class HeroIcon;
class HeroVo;

// One place of the paradise grid: a partner (tap: she leaves), a free place (tap: choose a
// partner), the more-to-come mark, or a hidden filler.
class LeYuanCell : public plat::Component {
public:
    PLAT_COMPONENT(LeYuanCell)

    enum Type { PLACE = 0, QIDAI = 1, FILLER = 2 };

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(std::shared_ptr<HeroVo> hero, int t);
    void ShowView();
    void BtnClick(plat::GameObject* = nullptr);

    plat::Ref<HeroIcon> heroIcon;
    plat::Ref<plat::GameObject> objAdd, objQiDai;
    std::shared_ptr<HeroVo> heroVo;
    int type = PLACE;
};
