#pragma once
#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

class HeroVo;

// A roster hero not yet on the maze stage, with its maze health; a tap picks it for placing.
class YuanZhengBuZhenCell : public plat::Component {
public:
    PLAT_COMPONENT(YuanZhengBuZhenCell)
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(std::shared_ptr<HeroVo> hero);
    void BtnClick(plat::GameObject*);

    std::shared_ptr<HeroVo> nowHero;
    bool greyed = false;
    plat::Ref<plat::GameObject> groupView, groupHp, imgSuo, imgTanSuoZhong;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UISprite> colorImage, colorImageBg, imgType, imgHp;
    plat::Ref<plat::UILabel> txtStar, txtJie, txtLevel;
};
