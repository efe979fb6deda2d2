#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"

struct StaticHeroTianFuVo;

// One line-up talent of tab 6 (its id from the template), open from the fourth rebirth: raised
// by one level or by up to ten, never past the role level nor past 200.
class TianFuBuZhenCell : public plat::Component {
public:
    PLAT_COMPONENT(TianFuBuZhenCell)

    static constexpr int32_t kOpenZhuanShen = 4;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);

    int32_t nowId = 0;
    plat::Ref<plat::UILabel> txtAdd, txtLevel, txtPrice;
    plat::Ref<plat::GameObject> btnLevelUp, btnMax, levelUpTip;
    int32_t skillLevel = 0;
    const StaticHeroTianFuVo* staticTianFuVo = nullptr;

private:
    BusListeners listeners_;
    bool grey_ = false;
};
