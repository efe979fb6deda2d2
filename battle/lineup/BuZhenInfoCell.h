#pragma once
#include <memory>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

class HeroVo;
struct StaticHeroVo;

// The card beside a slot: the slot hero's name, level, stars, rank and quality frame, its assist
// heroes, and one red dot for every growth action waiting for that hero. The flags follow the
// role, hero, assist, equipment and bag pushes while the card holds a hero.
class BuZhenInfoCell : public plat::Component {
public:
    PLAT_COMPONENT(BuZhenInfoCell)

    void Fields(plat::FieldVisitor& v) override;
    void Create(std::shared_ptr<HeroVo> hero, const StaticHeroVo* row);
    // Numbers and the growth flags of the hero's own screens.
    void UpdateNumbers();
    void UpdateZhuZhan();
    void UpdateShenQi();
    // The red dot: hidden with no flag set, else shown from campaign level 18 on.
    void UpdateRedPoint();

    plat::Ref<plat::GameObject> container;
    plat::Ref<plat::UISprite> imgColor, imgColorBg, imgColorBgBuZhen, imgType;
    plat::Ref<plat::UILabel> txtName, txtNameMain, txtStarNum, txtJie, txtLevel, txtLevelMain;
    plat::Ref<plat::GameObject> groupZhuZhan;
    std::vector<plat::Ref<plat::UISprite>> imgZhuZhan;
    plat::Ref<plat::GameObject> redPoint;
    std::shared_ptr<HeroVo> nowHero;
    const StaticHeroVo* staticHeroVo = nullptr;
    bool blSkill = false, blZhuangBeiStrength = false, blZhuangBeiUp = false, blJiBan = false, blDanYao = false;
    bool blShengXing = false, blShengJie = false, blShenQi = false, blZhuZhan = false;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Draw();
    void Listen(bool on);
    bool JiBan() const;
    void OnRole(const EventParam&);
    void OnHeroes(const EventParam&);
    void OnZhuZhan(const EventParam&);
    void OnEquip(const EventParam&);
    void OnBag(const EventParam&);
};
