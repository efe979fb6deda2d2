/*
 * Declares the screen that ties the three growth pages to one hero. The selected tab and the
 * hero's index are the state the rest is derived from: page, candidate list, plate and dots are
 * all redrawn from them. Effect hands the pages a callback into this screen, so a page can start
 * the growth effect without knowing its owner.
 */
#pragma once
#include <vector>

#include "core/CallBack.h"
#include "herocraft/growth/HeroPinJiePanel.h"
#include "herocraft/growth/HeroShengJiPanel.h"
#include "herocraft/growth/HeroShengXingPanel.h"
#include "herocraft/growth/ShengJiSelectHero.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/HeroJinJieArgs.h"
#include "ui/widgets/SelectGroup.h"

class HeroVo;

// The growth screen (354): one hero raised by level, star or rank on three pages, with paging
// through the heroes of its line-up, the candidate materials under the page and the growth
// effect after a request.
class HeroJinJiePanel : public BasePanel {
public:
    PLAT_COMPONENT(HeroJinJiePanel)

    static constexpr const char* kBarPath = "UI/HeroPanel/shengjiPanel/ShengJiPackageHeroBar";
    static constexpr int kMinRows = 4;
    static constexpr float kEftTime = 1.5f;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(HeroVo* hero, int sysId);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const HeroJinJieArgs& record);
    void ChangeSelect(int index);
    void ShowView();
    void ShowHero(const EventParam& = {});
    void UpdatePt(const EventParam& = {});
    void OnHeroInfo(const EventParam& obj);
    void BtnClick(plat::GameObject* btn);
    void AddLaXiangLeveUpEft(int obj);
    std::vector<HeroVo*> GetHeroList() const;

    plat::Ref<plat::UILabel> txtTitle;
    plat::Ref<plat::GameObject> btnLeft, btnRight;
    plat::Ref<ShengJiSelectHero> nowHeroInfo;
    plat::Ref<plat::UILabel> txtHeroName;
    plat::Ref<plat::GameObject> leveUpEftTrs;
    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<EndlessScrollView> scrollView;
    plat::Ref<HeroShengJiPanel> shengJiPanel;
    plat::Ref<HeroShengXingPanel> shengXingPanel;
    plat::Ref<HeroPinJiePanel> shengJiePanel;
    plat::Ref<plat::GameObject> ptShengXing, ptShengJie;
    plat::Ref<plat::UITexture> bgTexture;

    // 1 is the level page, 2 the star page and 3 the rank page; the same numbers select the rules
    // in GrowthHeroes::Candidates.
    int nowType = 1;
    HeroVo* nowHero = nullptr;
    // The key Hero() looks up; set together with nowHero in Create.
    int32_t nowHeroIndex = 0;
    int sysId = -1;
    std::vector<int32_t> buzhenHero; // hero indexes: records are fetched again on use
    // Position in buzhenHero. It can lie outside the list after the line-up changes; BtnClick
    // brings it back into range.
    int nowPos = 0;

protected:
    void OnDestroyed() override;

private:
    HeroVo* Hero() const;
    void ShowPages(bool changePage);
    void PlaceList(bool levelTab);
    CallBackFunctionWithInt Effect() { return CallBackFunctionWithInt(this, &HeroJinJiePanel::AddLaXiangLeveUpEft); }
    // Set in Start, so OnDestroyed knows whether listeners were added.
    bool started_ = false;
};
