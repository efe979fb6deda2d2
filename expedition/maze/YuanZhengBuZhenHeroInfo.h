#pragma once
#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

class HeroVo;

// The card under a stage position of the maze line-up: name in its quality's colour, quality
// letter, type, level, rank, stars, the position's backdrop by quality and the maze health.
class YuanZhengBuZhenHeroInfo : public plat::Component {
public:
    PLAT_COMPONENT(YuanZhengBuZhenHeroInfo)
    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::shared_ptr<HeroVo>& hero);

    std::shared_ptr<HeroVo> nowHero;
    plat::Ref<plat::GameObject> container;
    plat::Ref<plat::UILabel> txtName, txtNameMain, txtLevel, txtLevelMain, txtStarNum, txtJie;
    plat::Ref<plat::UISprite> imgHp, imgColor, imgColorBg, imgColorBgBuZhen, imgType;
};
