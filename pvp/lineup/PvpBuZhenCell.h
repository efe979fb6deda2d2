#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

class HeroVo;
struct StaticHeroVo;

// A hero card of a PvP editor's hero list: picture, grade letter, level, rank and stars, or
// the empty picture. The list reuses cards, so Create runs each time a card shows another hero;
// a cell with no hero is hidden.
class PvpBuZhenCell : public plat::Component {
public:
    PLAT_COMPONENT(PvpBuZhenCell)
    static constexpr int32_t kSpecialHero = 81000043; // shown without grade, rank or level

    void Fields(plat::FieldVisitor& v) override;
    void Create(std::shared_ptr<HeroVo> hero);
    virtual void Show();

    // The template row of the hero's template, or null.
    static const StaticHeroVo* Row(int32_t templateId);

    std::shared_ptr<HeroVo> nowHero;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UISprite> colorImage;
    plat::Ref<plat::UILabel> txtLevel;
    plat::Ref<plat::UILabel> txtJie;
    std::vector<plat::Ref<plat::GameObject>> xxs;

protected:
    void Start() override;
    bool started_ = false;
};
