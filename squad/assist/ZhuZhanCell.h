#pragma once
#include <cstdint>
#include <memory>

#include "platform/widgets/UILabel.h"
#include "squad/assist/ZhuZhanVo.h"

class HeroIcon;
struct StaticZhuZhanVo;
struct ZhuZhanJuQingVo;
namespace plat {
class Tween;
}

// One assist slot of the assist screen: its hero, bonus, lock, unlock task and talk bubble.
class ZhuZhanCell : public plat::Component {
public:
    PLAT_COMPONENT(ZhuZhanCell)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const ZhuZhanVo& zhuZhanVo, const StaticZhuZhanVo* staticZhuZhanVo);
    void Show();
    void BtnClick(plat::GameObject* btn);
    void ShowJuQing(const ZhuZhanJuQingVo& vo);
    void HideJuQing();
    // Slots holding their own exclusive hero.
    static int LinkedCount(const ZhuZhanVo& vo, const StaticZhuZhanVo* row);

    int32_t pos = 1;
    ZhuZhanVo zhuZhanVo;
    const StaticZhuZhanVo* staticZhuZhanVo = nullptr;
    std::shared_ptr<HeroVo> nowHero;
    plat::Ref<HeroIcon> heroIcon;
    plat::Ref<plat::GameObject> btnAdd, tipOpen, renwuzhong, cell, redPoint, talk;
    plat::Ref<plat::UILabel> txtAdd, txtTalk;
    plat::Ref<plat::Tween> tw;
};
