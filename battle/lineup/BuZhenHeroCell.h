#pragma once
#include <memory>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

class GuideTipPanel;
class HeroVo;
struct StaticHeroVo;

// One hero card of the editor's list: name, level, stars and rank; a tap shows its place and
// train buttons, the place button starts placing the hero.
class BuZhenHeroCell : public plat::Component {
public:
    PLAT_COMPONENT(BuZhenHeroCell)

    void Fields(plat::FieldVisitor& v) override;
    void Create(std::shared_ptr<HeroVo> hero);
    void ClickSelf(plat::GameObject* = nullptr);
    void ClickShangZhen(plat::GameObject* = nullptr);
    void ClickPeiYang(plat::GameObject* = nullptr);

    plat::Ref<plat::GameObject> groupView;
    plat::Ref<plat::UILabel> txtStar, txtJie, txtLevel, txtName;
    plat::Ref<plat::GameObject> groupBtn;
    plat::Ref<plat::GameObject> btnShangZhen;
    plat::Ref<plat::GameObject> btnPeiYang;
    plat::Ref<plat::GameObject> groupNew;
    plat::Ref<plat::UISprite> imgType;
    plat::Ref<plat::UISprite> colorImage, colorImageBg;
    std::shared_ptr<HeroVo> nowHero;
    plat::Ref<plat::GameObject> imgTip0, imgTip1, imgSuo;
    // Button tips 62, 79, 78 and 87, made under the place button when the card is tapped and
    // gone when another card is (78 is never made here; the panel holds its own).
    plat::Ref<GuideTipPanel> guideTip62, guideTip79, guideTip78, guideTip87;
    const StaticHeroVo* staticHero = nullptr;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void ShowBtns(bool show);
    void OnClick(const EventParam& arg);
    void OnClickStage(const EventParam&);
    void OnHeroes(const EventParam&);
    plat::Ref<GuideTipPanel>* TipSlot(int id);
    void DestroyTip(int id);
    GuideTipPanel* MakeTip(int id);
    void ClickTips();
};
