#pragma once
#include <memory>
#include <vector>

#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/HeroShuXingInfoArgs.h"

namespace plat {
class UILabel;
class UISprite;
class UITexture;
class Widget;
} // namespace plat
class HeroVo;
class HeroShuXingDescPanel;
struct StaticHeroVo;

// The full attribute sheet of an owned hero (panel 351): plate, role, race and duty texts and
// every server value, each attribute explained by the floating description panel on a tap.
class HeroShuXingInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(HeroShuXingInfoPanel)

    void Fields(plat::FieldVisitor& v) override;

    void Create(std::shared_ptr<HeroVo> nowHero, const StaticHeroVo* staticHero, bool showLeYuanAdd, float leYuanAdd);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const HeroShuXingInfoArgs& record);
    void ShowStatic();
    // Also the hero push (pd 1025): a hero that has left the model closes the panel.
    void ShowView(const EventParam& obj);
    void ShowLeYuanAdd(float leYuanAdd);
    void BtnClick(plat::GameObject* btn);
    // Closing takes the description panel along.
    void RemovePanel() override;
    // The description type a click target stands for; 0 for any other object.
    int TypeOf(const plat::GameObject* btn) const;

    std::shared_ptr<HeroVo> nowHero;
    const StaticHeroVo* staticHero = nullptr;
    plat::Ref<HeroShuXingDescPanel> heroShuXingDescPanel;

    plat::Ref<plat::UITexture> TexHeroIcon;
    plat::Ref<plat::UILabel> LabHeroName, txtExp, LabJie, txtLevel;
    plat::Ref<plat::Widget> nameContainer;
    plat::Ref<plat::GameObject> groupYangCheng;
    std::vector<plat::Ref<plat::UISprite>> starLst;
    plat::Ref<plat::UISprite> SprColor, SprColorBg, SprJueXing;
    plat::Ref<plat::UILabel> LabZhiYeDingWei, LabZhongZu, LabZhanDouZhiZe;
    plat::Ref<plat::UILabel> LabShiFaLv, LabKangBaoLv, LabBaoJiLv;
    plat::Ref<plat::Widget> alignShiFa, alignKangBao, alignBaoJi;
    plat::Ref<plat::UILabel> LabLife, LabSpeed, LabPhysicAttack, LabMagicAttack, LabPhysicDefense, LabMagicDefense;
    plat::Ref<plat::UILabel> LabTiZhi, LabMingJie, LabLiLiang, LabZhiLi, LabRenXing;
    plat::Ref<plat::GameObject> btnShiFaLv, btnKangBaoLv, btnBaoJiLv, SprLife, SprSpeed, SprPhysicAttack,
        SprMagicAttack, SprPhysicDefense, SprMagicDefense;
    plat::Ref<plat::GameObject> HeroDescContainer, AttributeContainer;
    plat::Ref<plat::GameObject> objLeYuanAdd;
    plat::Ref<plat::UILabel> txtLeYuanAdd;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void OnHeroes(const EventParam& obj);
    void CloseDesc();
    bool listening_ = false;
};
