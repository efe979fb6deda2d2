#pragma once
#include <memory>
#include <vector>

#include "battle/record/BattleModel.h"
#include "battle/record/ChangeHeroLog.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class BoxCollider;
class TweenPosition;
class UILabel;
class UIPanel;
class UITexture;
} // namespace plat
class HeroStarComponent;

// The substitution panel of the modes with reserves: both sides' names, levels, rebirth stars
// and buffs, and the icons of both reserve rows in two drawers that slide out; a reserve that
// comes in is tinted black.
class TiBuPanel : public plat::Component {
public:
    PLAT_COMPONENT(TiBuPanel)

    static constexpr const char* kEmptyIcon = "kong";

    void Fields(plat::FieldVisitor& v) override;

    void Create(std::shared_ptr<BattleModel> model);
    void ShowView();
    void OnClick(plat::GameObject* go);
    void Open0();
    void Open1();
    void Close0();
    void Close1();
    void ChangeHero(const ChangeHeroLog& log);
    void ChangeDepth(int depth);

    std::vector<plat::Ref<plat::UITexture>> camp1qs, camp1hs, camp2qs, camp2hs;
    plat::Ref<plat::TweenPosition> tw0, tw1;
    plat::Ref<HeroStarComponent> heroStar0, heroStar1;
    plat::Ref<plat::UILabel> txtBuff1, txtBuff2;
    plat::Ref<plat::GameObject> groupBuff0, groupBuff1;
    plat::Ref<plat::GameObject> btnOpen0, btnClose0, btnOpen1, btnClose1;
    plat::Ref<plat::UILabel> txtName0, txtName1;
    plat::Ref<plat::UILabel> txtLevel1, txtLevel2;
    plat::Ref<plat::UIPanel> pn1, pn2;

    std::shared_ptr<BattleModel> battleModel;
    bool created = false;
    plat::Ref<plat::BoxCollider> boxOpen0, boxOpen1, boxClose0, boxClose1;

protected:
    void Start() override;

private:
    void Slide(int side, bool open);
    void Finish(int side, bool opened);
};
