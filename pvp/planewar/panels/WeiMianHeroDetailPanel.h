/*
 * Declares the panel state for previewing a single hero: a borrowed hero row, the star and grade
 * counts on display, and the widgets that show them. Create takes the hero with its starting star
 * and grade, while Show takes a star and a grade alone.
 */
#pragma once
#include <vector>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/BasePanel.h"

class HeroShuXing;
struct StaticHeroVo;

// One hero as the plane war fields it, at level 150: stars and grade stepped up and down to
// preview its attributes and skills.
class WeiMianHeroDetailPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianHeroDetailPanel)
    static constexpr int kMaxStar = 6, kMaxJie = 6, kLevel = 150, kShenQiLevel = 10;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    // star -1: the hero's base star.
    void Create(const StaticHeroVo* hero, int star, int jie);
    using BasePanel::Show;
    // Declaring this overload alone would hide the base class's Show, so the using-declaration
    // above has to stay.
    void Show(int star, int jie);
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::GameObject> btnMinusStar, btnAddStar, btnMinusJie, btnAddJie, btnZhuanJi;
    plat::Ref<plat::Widget> container, shuxingContainer, skillContainer, skillShenQiContainer, skillJueXingContainer;
    plat::Ref<HeroShuXing> shuxing;
    plat::Ref<plat::UITexture> skillIcon, skillShenQiIcon, skillJueXingIcon;
    plat::Ref<plat::UILabel> txtSkillName, txtDesc, txtSkillShenQiName, txtDescShenQi, txtSkillJueXingName, txtDescJueXing;
    plat::Ref<plat::GameObject> heroViewParent, heroEftParent;
    plat::Ref<plat::Widget> widgetStar;
    std::vector<plat::Ref<plat::Widget>> xx;
    plat::Ref<plat::UILabel> txtJie, txtName;
    plat::Ref<plat::UISprite> imgColor, imgType;

    // Plain pointer that owns nothing: the row must outlive the panel, and it is null until a hero
    // has been set.
    const StaticHeroVo* staticHeroVo = nullptr;
    int nowStar = 0;
    int nowJie = 0;
};
