#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

struct StaticHeroVo;

// A hero of the skin catalogue; a tap opens its skins (357), or says none are out yet.
class HeroTuJianPiFuCell : public plat::Component {
public:
    PLAT_COMPONENT(HeroTuJianPiFuCell)

    void Fields(plat::FieldVisitor& v) override;
    // nullptr hides the cell.
    void Create(const StaticHeroVo* staticHeroVo);
    void BtnClick(plat::GameObject* goObj);

    const StaticHeroVo* staticHero = nullptr;
    plat::Ref<plat::UISprite> colorImage, colorBg;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UILabel> txtName;

protected:
    void Start() override;
};
