#pragma once
#include <memory>
#include <vector>

#include "core/CallBack.h"
#include "hero/model/SkillVo.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UITexture;
} // namespace plat
class HeroBeiDongSkillBar;
class HeroSkillBar;
class HeroSkillZhuanJingBar;
class HeroVo;
class NowHeroInfo;

// The skill screen of one hero (panels 153 and 345; 345 adds the specialisation part): its own
// skill, the awakening skill and the bond skills in pairs, casting rate, upgrade all, and arrows
// through the main line-up.
class HeroSkillPanel : public BasePanel {
public:
    PLAT_COMPONENT(HeroSkillPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(std::shared_ptr<HeroVo> vo);
    void ShowView();
    void ShowZhuanJing();
    void BtnClick(plat::GameObject* btn);
    // Paging: -1 before, +1 next. The panel closes and the screen for the target hero opens.
    void Page(int step);
    // The screen a hero opens in: 345 with a specialisation row from the fifth reincarnation on.
    static PANEL_ID PanelFor(const HeroVo& hero);

    std::shared_ptr<HeroVo> hero;
    std::vector<std::shared_ptr<HeroVo>> buzhenHero;
    int nowPos = -1;
    std::vector<SkillVo> nowSkills; // values of the last drawing, to tell a change
    int nowZS6Level = 0;
    int drawings = 0;

    plat::Ref<plat::UILabel> txtAttackRate, txtLingQu;
    plat::Ref<NowHeroInfo> nowHeroInfo;
    plat::Ref<plat::GameObject> btnBefore, btnNext, btnYiJian, btnOpenZhuanJing, ptZhuanJing;
    plat::Ref<HeroSkillBar> zhudongSkill, juexingSkill;
    plat::Ref<HeroBeiDongSkillBar> beidongSkill0, beidongSkill1;
    plat::Ref<HeroSkillZhuanJingBar> zhuanjingSkill;
    plat::Ref<plat::UITexture> bgTexture;
    std::vector<plat::GameObject*> bars, showBars; // valid during one drawing only

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void OnHeroes(const EventParam&);
    void OnZhuanJing(const EventParam&);
    // The tutorial's signal that a guided button was pressed (a tip id).
    void OnGuideStep(const EventParam& tipId);
    void ShowGuideTips();
    // The skill tutorial's tips in their order; the closing tip comes after the last.
    static constexpr int kGuideSteps[] = {96, 97, 101, 102, 103, 104, 105, 106, 107};
    static constexpr int kCloseTip = 122;
    bool listening_ = false;
    std::shared_ptr<SkillVo> juexingVo_;
};
