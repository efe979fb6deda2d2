#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

struct StaticHeroVo;

// One catalogue hero; a tap opens its plane-war detail at its base star and grade 0.
class WeiMianHeroDetailListCell : public plat::Component {
public:
    PLAT_COMPONENT(WeiMianHeroDetailListCell)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticHeroVo* hero);
    void BtnClick(plat::GameObject* go);

    plat::Ref<plat::GameObject> objContainer, objYiYongYou;
    plat::Ref<plat::UITexture> imgIcon;
    plat::Ref<plat::UISprite> imgColor, imgColorBg;
    plat::Ref<plat::UILabel> txtName;
    const StaticHeroVo* staticHeroVo = nullptr;

protected:
    void Start() override;
};
