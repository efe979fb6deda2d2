#pragma once
#include <cstdint>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UISprite.h"

class HeroIcon;
struct StaticZuDuiBossVo;

// One map of the adventure strip: cleared (a stationed hero or a dot inviting one), current (the
// boss's figure and the attack button) or locked (pictures tinted black).
class ZuDuiMapCell : public plat::Component {
public:
    PLAT_COMPONENT(ZuDuiMapCell)
    static constexpr const char* kFigure = "UI/BattlePanel/SpineActiveView";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Show();
    void BtnClick(plat::GameObject* btn);

    int32_t id = 1;
    int32_t mapId = 0;
    const StaticZuDuiBossVo* staticVo = nullptr;
    plat::Ref<plat::GameObject> btnAttack, btnHero, pt, heroAnchor, heroGroup;
    plat::Ref<HeroIcon> heroIcon;
    plat::Ref<plat::UISprite> frame;
    std::vector<plat::Ref<plat::GameObject>> imgMap;
};
