#pragma once
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

class HeroVo;

// One card of the shared hero picker; a tap on a hero raises the pick (10000013) with it.
class NormalSelectHero : public plat::Component {
public:
    PLAT_COMPONENT(NormalSelectHero)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(HeroVo* hero);
    void Show();
    void BtnClick(plat::GameObject* btn);

    HeroVo* heroVo = nullptr;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UISprite> colorImage, colorBg;
    plat::Ref<plat::UILabel> txtLevel, txtJie, txtName;
    plat::Ref<plat::GameObject> objYiYongYou, objRenMingZhong;
    std::vector<plat::Ref<plat::GameObject>> xxs;
};
