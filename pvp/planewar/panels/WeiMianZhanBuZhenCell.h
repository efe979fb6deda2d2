/*
 * Declares a card that shows one hero at a time and can be refilled through Create, whether or not
 * it has started yet.
 */
#pragma once
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

class HeroVo;

// One hero card of the selector; choosing it puts the hero into the clicked slot.
class WeiMianZhanBuZhenCell : public plat::Component {
public:
    PLAT_COMPONENT(WeiMianZhanBuZhenCell)

    void Fields(plat::FieldVisitor& v) override;
    void Create(HeroVo* hero);
    void BtnClick(plat::GameObject* go);

    std::vector<plat::Ref<plat::GameObject>> xxs;
    plat::Ref<plat::UILabel> txtJie, txtLevel, txtName;
    plat::Ref<plat::GameObject> btnShangZhen, btnPeiYang;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UISprite> colorImage, bgImage;
    plat::Ref<plat::GameObject> HeroIcon;
    // Borrowed pointer; the record must stay alive while the card shows it. Null means a blank
    // card.
    HeroVo* nowHero = nullptr;

protected:
    void Start() override;

private:
    void Show();
    // Set in Start; until then Create stores the hero without drawing.
    bool started_ = false;
};
