#pragma once
#include <memory>
#include <vector>

#include "ui/panels/BasePanel.h"
#include "ui/panels/args/HeroDetailsArgs.h"

namespace plat {
class UILabel;
class UISprite;
class UITexture;
} // namespace plat
class HeroShuXing;
struct StaticEnemyVo;
struct StaticHeroVo;

// An enemy hero of the simulated war (panel 1146): figure, stars, level, rank, name, grade,
// role, the row's attributes and its signature, artifact and awakening skills.
class HeroDetailsPanel : public BasePanel {
public:
    PLAT_COMPONENT(HeroDetailsPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticEnemyVo* hero, bool showShuXing);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const HeroDetailsArgs& record);
    void ShowView();
    void BtnClick(plat::GameObject* btn);
    // The row says awakened and its hero has an awakening; the shared row itself is never
    // changed, so other readers keep what the table says.
    bool JueXing() const { return ifJueXing != 0; }

    plat::Ref<HeroShuXing> heroShuXing;
    plat::Ref<plat::GameObject> shuxingContainer, skillContainer, skillShenQiContainer, skillJueXingContainer;
    plat::Ref<plat::UITexture> skillIcon, skillShenQiIcon, skillJueXingIcon;
    plat::Ref<plat::UILabel> txtSkillName, txtSkillShenQiName, txtSkillJueXingName;
    plat::Ref<plat::UILabel> txtDesc, txtDescShenQi, txtDescJueXing;
    plat::Ref<plat::GameObject> btnZhuanJi, heroViewParent, heroEftParent;
    std::vector<plat::Ref<plat::GameObject>> xx;
    plat::Ref<plat::UILabel> txtJie, txtLevel, txtName;
    plat::Ref<plat::UISprite> imgColor, imgType;

    const StaticEnemyVo* staticEnemyVo = nullptr;
    const StaticHeroVo* staticHeroVo = nullptr;
    bool showShuXing = false;
    int ifJueXing = 0; // this panel's view of the row's flag
    int figureSkin = 0; // the skin the figure was made with

protected:
    void Start() override;
};
