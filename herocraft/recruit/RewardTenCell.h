#pragma once
#include "startup/config/StaticHeroPool.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class TweenPosition;
class UILabel;
class UISprite;
class UITexture;
} // namespace plat

// One hero card of the ten-pull result and of each hundred-result row.
class RewardTenCell : public plat::Component {
public:
    PLAT_COMPONENT(RewardTenCell)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticHeroVo& staticHero);
    // The rarity effect of the card; the card's template calls it.
    void ShowEft();

    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UISprite> imgColor, imgColorBg1, imgColorBg2;
    plat::Ref<plat::TweenPosition> tw;
    plat::Ref<plat::GameObject> tsEffect;
    StaticHeroVo staticHero;
    bool hasHero = false;
};
