#pragma once
#include <memory>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

class HeroVo;
struct StaticHeroVo;

// The card beside a slot: the slot hero's name, level, stars, rank and quality frame, and one
// red dot for every growth action waiting for that hero.
class BuZhenInfoCell : public plat::Component {
public:
    PLAT_COMPONENT(BuZhenInfoCell)

    void Fields(plat::FieldVisitor& v) override;
    void Create(std::shared_ptr<HeroVo> hero, const StaticHeroVo* row);
    // The red dot: hidden with no flag set, else shown from campaign level 18 on.
    void UpdateRedPoint();

    plat::Ref<plat::GameObject> container;
    plat::Ref<plat::UISprite> imgColor, imgColorBg, imgColorBgBuZhen, imgType;
    plat::Ref<plat::UILabel> txtName, txtNameMain, txtStarNum, txtJie, txtLevel, txtLevelMain;
    plat::Ref<plat::GameObject> redPoint;
    std::shared_ptr<HeroVo> nowHero;
    const StaticHeroVo* staticHeroVo = nullptr;
    bool blSkill = false, blZhuangBeiStrength = false, blZhuangBeiUp = false, blJiBan = false, blDanYao = false;
    bool blShengXing = false, blShengJie = false, blShenQi = false, blZhuZhan = false;
};
