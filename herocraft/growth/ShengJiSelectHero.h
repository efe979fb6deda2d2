#pragma once
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

class HeroVo;

// A selected-material slot: shows the k-th selected hero; a tap takes it out of the selection.
// Also used as a plain hero icon by line-up cells.
class ShengJiSelectHero : public plat::Component {
public:
    PLAT_COMPONENT(ShengJiSelectHero)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(HeroVo* hero, bool showEft);
    virtual void BtnClick(plat::GameObject* btn);
    // Hook for a selection effect; draws nothing.
    void ShowEft() {}

    plat::Ref<plat::GameObject> container;
    plat::Ref<plat::GameObject> bg;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UISprite> colorImage;
    plat::Ref<plat::UISprite> imgBg;
    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::UILabel> txtLevel;
    plat::Ref<plat::UILabel> txtJie;
    std::vector<plat::Ref<plat::GameObject>> xxs;
    HeroVo* heroVo = nullptr;
    bool showEft = false;

private:
    void Show();
};
