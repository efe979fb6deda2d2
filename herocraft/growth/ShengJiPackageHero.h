#pragma once
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

class HeroVo;

// A candidate hero card of a material list. A tap toggles its hero in the shared selection,
// within the gates (collection hall, full selection, one hero per template on the expedition
// choice); every card redraws its mark when the selection changes.
class ShengJiPackageHero : public plat::Component {
public:
    PLAT_COMPONENT(ShengJiPackageHero)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(HeroVo* hero);
    void SelectHero(const EventParam& evt);
    virtual void ClickBtn(plat::GameObject* btn);

    plat::Ref<plat::GameObject> container;
    plat::Ref<plat::GameObject> bgSelect;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UISprite> colorImage;
    plat::Ref<plat::UISprite> colorBg;
    plat::Ref<plat::UILabel> txtLevel;
    plat::Ref<plat::UILabel> txtJie;
    std::vector<plat::Ref<plat::GameObject>> xxs;
    HeroVo* heroVo = nullptr;

protected:
    void OnDestroyed() override;
    // The toggle; `oneTemplate` refuses a second hero of a selected template.
    void Toggle(bool oneTemplate);

private:
    void Show();
    void Listen();
    bool listening_ = false;
};
