#pragma once
#include <any>
#include <memory>

#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
class UISprite;
class UITexture;
} // namespace plat
class EquipVo;
class HeroVo;
struct StaticEquipVo;

// One body slot of the equipment overview: the worn piece, or the slot's empty look (locked
// for the off hand while a two-handed piece is worn).
class HeroEquipInfoBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(HeroEquipInfoBar)

    struct Data {
        std::shared_ptr<EquipVo> piece;
        std::shared_ptr<HeroVo> hero;
        int slot = 0;
        bool twoHanded = false;
    };

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* goObj) override;

    std::shared_ptr<EquipVo> equipVo;
    std::shared_ptr<HeroVo> nowHero;
    int wareType = -1;
    const StaticEquipVo* staticEquipVo = nullptr;
    plat::Ref<plat::GameObject> suo;
    plat::Ref<plat::UITexture> imgZhuanSheng;
    plat::Ref<plat::UISprite> bgColor, bgType;
    plat::Ref<plat::UITexture> equipIcon;
    plat::Ref<plat::UILabel> txtName, txtJie, txtLevel;
};
