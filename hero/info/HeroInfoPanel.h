#pragma once
#include <vector>

#include "platform/runtime/Math.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/HeroInfoArgs.h"

namespace plat {
class UILabel;
class UIPanel;
class UISprite;
class UITexture;
class Widget;
} // namespace plat
class HeroInfoSkillBar;
class HeroShuXing;
class HeroShuXingMeshViewer;
class SelectGroup;
class SpineHeroView;
struct StaticHeroVo;

// A hero as the table defines it (panel 2009): figure, name, grade, role, base stars, race
// background, an attribute preview at its table star, skills, awakening and artifact skills,
// the biography in pages and the artifact; with a list, the player pages through heroes.
class HeroInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(HeroInfoPanel)

    static constexpr float kPageHeight = 510;

    void Fields(plat::FieldVisitor& v) override;

    // heroList, when not empty, turns on paging through it.
    void Create(const StaticHeroVo* hero, std::vector<const StaticHeroVo*> heroList = {});
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const HeroInfoArgs& record);
    void ShowView();
    void OnTab(int index);
    void OnDisabledTab(int index);
    void BtnClick(plat::GameObject* btn);
    void PrevPage(plat::GameObject* = nullptr);
    void NextPage(plat::GameObject* = nullptr);
    // The hero before or after the shown one, wrapping; a list without it starts at its first.
    const StaticHeroVo* Neighbour(int step) const;
    void ClosePanel() override;

    plat::Ref<plat::GameObject> btnType, btnShare, btnShenQiInfo, btnHeroLeft, btnHeroRight;
    plat::Ref<plat::UISprite> imgColor, imgType;
    plat::Ref<plat::UILabel> txtName, txtStory, txtPage;
    plat::Ref<HeroShuXing> heroShuXing;
    plat::Ref<HeroShuXingMeshViewer> meshViewer;
    plat::Ref<plat::GameObject> groupShuXing, groupJiNeng, groupZhuanJi, groupShenQi;
    plat::Ref<plat::GameObject> btnLeft, btnRight, boxLeft, boxRight;
    plat::Ref<plat::GameObject> groupHero, groupEft;
    plat::Ref<plat::UILabel> txtShenQiName, txtShenQiName1, txtShenQiDesc, txtShenQiSkill, txtShenQiSkillName;
    plat::Ref<plat::UITexture> imgShenQi, imgShenQiSkill, imgBg;
    plat::Ref<plat::GameObject> groupBeiDong;
    std::vector<plat::Ref<plat::GameObject>> xxs;
    std::vector<plat::Ref<HeroInfoSkillBar>> skills;
    plat::Ref<HeroInfoSkillBar> juexingSkill, shenqiSkill;
    plat::Ref<plat::Widget> skillContainer;
    plat::Ref<plat::UIPanel> skillPanel;
    plat::Ref<SelectGroup> radioGroup;

    const StaticHeroVo* nowHero = nullptr;
    std::vector<const StaticHeroVo*> heroList;
    int nowType = 1;
    int nowPage = 0;
    int allPage = 1;
    plat::Ref<SpineHeroView> heroView;
    plat::Vec3 skillPanelOriginPos{};
    plat::Vec2 skillPanelOriginOffset{};

protected:
    void OnCreated() override;
    void Start() override;
    void OnDestroyed() override;

private:
    void SetPageButtons(bool leftOn, bool rightOn);
    void SetArtifactTab(bool enabled);
};
